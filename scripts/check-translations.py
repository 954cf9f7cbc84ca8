#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the program's texts can be translated.

  check-translations.py lupdate [ROOT]   lupdate over the program's folders into a temporary
                                         .ts file: fails on any warning of lupdate (a tr() it
                                         cannot read, a class without Q_OBJECT...) and prints
                                         how many texts it found.
  check-translations.py concat [ROOT]    sentences built by concatenation, which no translator
                                         can reorder: fails on a text literal holding words
                                         (a letter and a space) joined with `+`, or appended
                                         with `+=` as a piece of a sentence; lists
                                         for review by hand, without failing, a translated
                                         text joined with `+` and, in app and cli, a text
                                         literal holding words streamed (`<<`) as a piece of
                                         a sentence.

  check-translations.py update [ROOT]    lupdate over the program's folders into every catalogue
                                         of translations/ (`make translations`): new texts are
                                         added unfinished, texts no longer in the code removed.
  check-translations.py complete [ROOT]  every catalogue complete and in step with the code:
                                         lists each text not translated yet (new or changed),
                                         gone from the code, or whose translation lacks a
                                         placeholder (%1, %n), an accelerator (&) or a line
                                         break at its end that the text has.

ROOT is the repository (default: the folder above this script). lupdate is looked for in
QT_HOST_LIBEXECS and QT_INSTALL_BINS (qtpaths6), /usr/lib/qt6/bin and PATH.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

FOLDERS = ["app", "cli", "mission", "board", "map", "game", "logbook", "gamedata", "briefing"]
# lupdate has been seen to loop for ever on some expressions; no run takes this long otherwise.
LUPDATE_SECONDS = 300
# lupdate's own progress lines; every other line it prints is a warning.
PROGRESS = re.compile(
    r"^\s*(Scanning directory '.*'\.\.\.|Updating '.*'\.\.\.|Found \d+ source text\(s\).*"
    r"|Kept \d+ obsolete entr.*|Removed \d+ obsolete entr.*|Same-text heuristic.*"
    r"|Number heuristic.*|)$")


def find_lupdate():
    folders = []
    for qtpaths in ("qtpaths6", "qtpaths"):
        if shutil.which(qtpaths):
            for key in ("QT_HOST_LIBEXECS", "QT_INSTALL_BINS"):
                out = subprocess.run([qtpaths, "--query", key], capture_output=True, text=True)
                if out.returncode == 0 and out.stdout.strip():
                    folders.append(out.stdout.strip())
    folders.append("/usr/lib/qt6/bin")
    for folder in folders:
        candidate = Path(folder) / "lupdate"
        if candidate.is_file() and os.access(candidate, os.X_OK):
            return str(candidate)
    return shutil.which("lupdate6") or shutil.which("lupdate")


def check_lupdate(root):
    lupdate = find_lupdate()
    if not lupdate:
        print("lupdate not found (Debian: qt6-l10n-tools; `make test` installs it)")
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        ts = Path(scratch) / "texts.ts"
        try:
            run = subprocess.run([lupdate, "-recursive", *FOLDERS, "-ts", str(ts)], cwd=root,
                                 capture_output=True, text=True, timeout=LUPDATE_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"lupdate did not finish in {LUPDATE_SECONDS} s: it loops on some expression "
                  "(one was a cast inside translate()'s arguments); find the file it reads last")
            return 1
    output = (run.stdout + run.stderr).splitlines()
    warnings = [line for line in output if not PROGRESS.match(line)]
    found = [int(m.group(1)) for line in output if (m := re.search(r"Found (\d+) source", line))]
    for line in warnings:
        print(line)
    count = sum(found)
    print(f"lupdate found {count} texts in {', '.join(FOLDERS)}; {len(warnings)} warning(s)")
    return 1 if warnings or run.returncode != 0 or count == 0 else 0


# A text literal: "...", u"...", QStringLiteral("..."), QLatin1String("..."),
# QString::fromLatin1/fromUtf8("...") (several adjacent pieces count as one).
STRING = r'(?:u8?|L)?"(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*'
LITERAL = re.compile(r'(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|'
                     r'QString::fromUtf8)\s*\(\s*(' + STRING + r')\s*\)|(' + STRING + r')')
TRANSLATED = re.compile(r'\b(?:tr|translate)\s*\(')
WORDS = re.compile(r'[A-Za-z].* |.* [A-Za-z]')


def blank_comments(text):
    """The file with its comments and character literals blanked, string literals kept."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = len(text) if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = len(text) if j < 0 else j + 2
        elif c in "\"'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j += 1
            if c == '"':
                out.append(text[i:j])
                i = j
                continue
        else:
            out.append(c)
            i += 1
            continue
        out.append(re.sub(r"[^\n]", " ", text[i:j]))
        i = j
    return "".join(out)


def closing(code, start):
    """The index after the parenthesis that closes the one opened before `start`."""
    depth, i = 1, start
    string = re.compile(STRING)
    while i < len(code) and depth:
        if code[i] == '"':
            m = string.match(code, i)
            i = m.end() if m else i + 1
            continue
        depth += {"(": 1, ")": -1}.get(code[i], 0)
        i += 1
    return i if depth == 0 else -1


def joined(code, start, end, operators):
    before = code[max(0, start - 200):start].rstrip()
    after = code[end:end + 200].lstrip()
    return any(before.endswith(op) for op in operators) or \
        any(after.startswith(op) and not after.startswith(op + op[-1]) for op in operators)


def fragment(literal):
    """Whether the literal is a piece of a sentence rather than whole lines: it starts with a
    space or punctuation, or ends with a space, a colon or an opening parenthesis."""
    text = re.sub(r'(\\n)+"$', '"', literal[literal.index('"'):])[1:-1]
    return bool(re.match(r"[ ,;:.)]", text) or re.search(r"[ :(]$", text))


def streamed(code, start, end, literal):
    """Whether the literal is a piece of a sentence streamed with `<<`: more output follows it,
    or it carries on from output before it (it starts with a space or punctuation)."""
    if code[end:end + 200].lstrip().startswith("<<"):
        return True
    text = literal[literal.index('"') + 1:]
    return code[max(0, start - 200):start].rstrip().endswith("<<") and \
        bool(re.match(r"[ :;,.)]", text))


def check_concatenation(root):
    errors, review = [], []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            code = blank_comments(path.read_text(encoding="utf-8", errors="replace"))
            code = re.sub(r"(?m)^\s*#.*$", lambda m: " " * len(m.group(0)), code)
            lines = code.split("\n")

            def report(offset, what):
                number = code.count("\n", 0, offset) + 1
                return f"{path.relative_to(root)}:{number}: {what}: {lines[number - 1].strip()}"

            for m in LITERAL.finditer(code):
                literal = m.group(1) or m.group(2)
                if not WORDS.search(literal[literal.index('"'):]):
                    continue
                if joined(code, m.start(), m.end(), ("+",)) or (
                        joined(code, m.start(), m.end(), ("+=",)) and fragment(literal)):
                    errors.append(report(m.start(), "words joined with +"))
                elif folder in ("app", "cli") and streamed(code, m.start(), m.end(), literal):
                    review.append(report(m.start(), "words streamed beside other output"))
            for m in TRANSLATED.finditer(code):
                end = closing(code, m.end())
                if end > 0 and joined(code, m.start(), end, ("+", "+=")):
                    review.append(report(m.start(), "a translated text joined with +"))
    for line in review:
        print("review:", line)
    for line in errors:
        print("error:", line)
    print(f"{len(errors)} sentence(s) built by concatenation; {len(review)} place(s) to review "
          "by hand")
    return 1 if errors else 0


def catalogues(root):
    return sorted((root / "translations").glob("sortie-maker_*.ts"))


def run_lupdate(root, files, *options):
    lupdate = find_lupdate()
    if not lupdate:
        print("lupdate not found (Debian: qt6-l10n-tools; `make test` installs it)")
        return None
    return subprocess.run([lupdate, "-recursive", *FOLDERS, "-locations", "relative", *options,
                           "-ts", *map(str, files)], cwd=root, capture_output=True, text=True,
                          timeout=LUPDATE_SECONDS)


def update_catalogues(root):
    files = catalogues(root)
    run = run_lupdate(root, files, "-no-obsolete")
    if run is None:
        return 1
    print(run.stdout + run.stderr, end="")
    return run.returncode or check_catalogues(root)


PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")


def entry_faults(source, forms, numerus):
    """What a finished translation lacks that its text has."""
    faults = []
    for form in forms:
        if not form.strip():
            faults.append("a form is empty")
        elif sorted(set(PLACEHOLDER.findall(form))) != sorted(set(PLACEHOLDER.findall(source))):
            faults.append(f"placeholders {sorted(set(PLACEHOLDER.findall(form)))}, the text has "
                          f"{sorted(set(PLACEHOLDER.findall(source)))}")
        elif ("&" in source.replace("&&", "")) != ("&" in form.replace("&&", "")):
            faults.append("the accelerator (&) of the text is missing or added")
        elif len(source) - len(source.rstrip("\n")) != len(form) - len(form.rstrip("\n")):
            faults.append("the text's line breaks at its end differ")
    if numerus and len(forms) < 2:
        faults.append("a plural form is missing")
    return faults


def check_catalogues(root):
    import xml.etree.ElementTree as ElementTree
    files = catalogues(root)
    if not files:
        print("no catalogues in translations/")
        return 1
    problems, total = [], 0
    with tempfile.TemporaryDirectory() as scratch:
        copies = [Path(scratch) / f.name for f in files]
        for original, copy in zip(files, copies):
            shutil.copyfile(original, copy)
        run = run_lupdate(root, copies)
        if run is None or run.returncode != 0:
            print("" if run is None else run.stdout + run.stderr)
            return 1
        for original, copy in zip(files, copies):
            for context in ElementTree.parse(copy).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    total += 1
                    source = message.findtext("source") or ""
                    translation = message.find("translation")
                    kind = translation.get("type") if translation is not None else "unfinished"
                    forms = [f.text or "" for f in translation.iter("numerusform")] or \
                        [translation.text or ""]
                    if kind in ("vanished", "obsolete"):
                        faults = ["no longer in the code"]
                    elif kind == "unfinished":
                        faults = ["not translated yet"]
                    else:
                        faults = entry_faults(source, forms, message.get("numerus") == "yes")
                    problems += [f"{original.name}: {name}: {source!r}: {f}" for f in faults]
    for line in problems:
        print(line)
    print(f"{len(files)} catalogue(s), {total} entries; {len(problems)} to finish")
    return 1 if problems else 0


def main():
    commands = {"lupdate": check_lupdate, "concat": check_concatenation,
                "update": update_catalogues, "complete": check_catalogues}
    if len(sys.argv) not in (2, 3) or sys.argv[1] not in commands:
        print(__doc__)
        return 2
    root = Path(sys.argv[2] if len(sys.argv) == 3 else Path(__file__).resolve().parent.parent)
    return commands[sys.argv[1]](root)


if __name__ == "__main__":
    sys.exit(main())
