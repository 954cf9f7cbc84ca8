#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Usage: man_page_test.py SORTIE_MAKER MAN_PAGE

The manual page against the program's --help texts: one subsection per command, headed by the
command's usage line, and under it exactly the options that `sortie-maker COMMAND --help` lists
(less those every command takes, described once under OPTIONS); the overview's options under
OPTIONS. The page must also render without a warning from man."""
import os
import re
import subprocess
import sys

program, page = sys.argv[1], sys.argv[2]
failures = []
env = dict(os.environ)
env.pop("DISPLAY", None)
env.pop("WAYLAND_DISPLAY", None)
env["QT_QPA_PLATFORM"] = "offscreen"


def help_text(*args):
    return subprocess.run([program, *args, "--help"], capture_output=True, text=True,
                          env=env, check=True).stdout


def options(lines):
    found = set()
    for line in lines:
        found.update(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", line))
    return found


COMMON = {"--game", "-h", "--help", "--help-all"}
text = open(page, encoding="utf-8").read().replace("\\-", "-").replace('"', "")
sections = re.split(r"^\.SH ", text, flags=re.M)
section = {s.split("\n", 1)[0]: s for s in sections}
subsections = {}
for part in re.split(r"^\.SS ", section["COMMANDS"], flags=re.M)[1:]:
    heading, body = part.split("\n", 1)
    tagged = re.findall(r"^\.TP\n(.*)$", body, flags=re.M)
    subsections[heading.split(" ")[0]] = (heading.strip(), options(tagged))

overview = help_text()
commands = re.findall(r"^  ([a-z]+) {2,}", overview.split("Commands:")[1], flags=re.M)
if sorted(commands) != sorted(subsections):
    failures.append(f"commands in --help {sorted(commands)}, in the page {sorted(subsections)}")
for command in commands:
    usage = help_text(command).splitlines()[0]
    expected_heading = usage.removeprefix("Usage: sortie-maker ")
    listed = options(l for l in help_text(command).splitlines() if l.startswith("  -")) - COMMON
    heading, documented = subsections.get(command, ("", set()))
    if heading != expected_heading:
        failures.append(f"{command}: heading '{heading}', usage '{expected_heading}'")
    if listed != documented:
        failures.append(f"{command}: only in --help {sorted(listed - documented)}, "
                        f"only in the page {sorted(documented - listed)}")
top = options(l for l in overview.split("Options:")[1].splitlines() if l.startswith("  -"))
for option in sorted(top | COMMON):
    if not re.search(rf"^\.B.*(?<![\w-]){re.escape(option)}(?![\w-])", section["OPTIONS"],
                     flags=re.M):
        failures.append(f"{option} is not under OPTIONS")
if "[--game DIR] [FILE.msn]" not in overview.splitlines()[0]:
    failures.append("the overview's usage line changed: update SYNOPSIS")

warnings = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True,
                          env=dict(env, MANWIDTH="80")).stderr.strip()
if warnings:
    failures.append("man warns: " + warnings)

for failure in failures:
    print("FAIL:", failure)
print(f"{len(commands)} commands checked against the manual page")
sys.exit(1 if failures else 0)
