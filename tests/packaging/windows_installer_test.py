#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer as configured, read on any platform from the build folder:
the NSIS registry lines parse with their quotes intact and associate .msn with the program,
the deployment names the extras module's Qt libraries, the icon file holds every size as a
PNG picture, and the installer's licence holds the GPL's text where the build machine has it.

    windows_installer_test.py BUILD_DIR
"""
import os
import struct
import subprocess
import sys
import tempfile

build = sys.argv[1]
failures = []


def nsis_words(line):
    """The words of an NSIS command line: quoted with "", '' or ``, else up to a blank."""
    words, i = [], 0
    while i < len(line):
        if line[i].isspace():
            i += 1
        elif line[i] in "\"'`":
            end = line.find(line[i], i + 1)
            if end < 0:
                raise ValueError(f"unterminated quote in: {line}")
            words.append(line[i + 1:end])
            i = end + 1
        else:
            if line[i] in ";#":  # a comment: the rest of the line is lost
                raise ValueError(f"a comment starts inside: {line}")
            end = i
            while end < len(line) and not line[end].isspace():
                end += 1
            words.append(line[i:end])
            i = end
    return words


def cpack_value(name):
    with tempfile.NamedTemporaryFile("w", suffix=".cmake", delete=False) as script:
        script.write(f'include("{build}/CPackConfig.cmake")\nmessage("${{{name}}}")\n')
    try:
        done = subprocess.run(["cmake", "-P", script.name], capture_output=True, text=True)
    finally:
        os.unlink(script.name)
    if done.returncode != 0:
        failures.append(f"CPackConfig.cmake does not evaluate: {done.stderr}")
    return done.stderr.rstrip("\n")


# The registry lines: four words each, the association exactly as Windows must read it.
registry = {}
for line in cpack_value("CPACK_NSIS_EXTRA_INSTALL_COMMANDS").splitlines():
    if not line.strip():
        continue
    try:
        words = nsis_words(line)
    except ValueError as error:
        failures.append(str(error))
        continue
    if words[0] != "WriteRegStr" or len(words) != 5:
        failures.append(f"not a WriteRegStr line of four values: {line!r} -> {words}")
        continue
    registry[(words[1], words[2], words[3])] = words[4]
expected = {
    ("HKCR", ".msn", ""): "SortieMaker.Mission",
    ("HKCR", "SortieMaker.Mission\\shell\\open\\command", ""):
        '"$INSTDIR\\bin\\sortie-maker.exe" "%1"',
}
for key, value in expected.items():
    if registry.get(key) != value:
        failures.append(f"registry {key}: {registry.get(key)!r}, expected {value!r}")
for line in cpack_value("CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS").splitlines():
    if line.strip():
        try:
            nsis_words(line)
        except ValueError as error:
            failures.append(str(error))

# The deployment names the Qt libraries the extras module loads at run time.
with open(os.path.join(build, "packaging", "deploy-sortie-maker.cmake")) as f:
    deploy = f.read()
for switch in ("--charts", "--printsupport"):
    if switch not in deploy.split("DEPLOY_TOOL_OPTIONS", 1)[-1].split(")")[0]:
        failures.append(f"the deployment does not name {switch}:\n{deploy}")

# The icon: an icon directory of eight entries, each a PNG of its stated size.
with open(os.path.join(build, "packaging", "icons", "sortie-maker.ico"), "rb") as f:
    ico = f.read()
reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
sizes = []
for n in range(count):
    width, height, _, _, planes, bits, length, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * n)
    png = ico[offset:offset + length]
    if png[:8] != b"\x89PNG\r\n\x1a\n" or offset + length > len(ico):
        failures.append(f"icon entry {n} is no PNG picture inside the file")
        continue
    png_width, png_height = struct.unpack_from(">II", png, 16)
    if (width or 256, height or 256) != (png_width, png_height):
        failures.append(f"icon entry {n} says {width}x{height}, its PNG is {png_width}x{png_height}")
    sizes.append(png_width)
if (reserved, kind) != (0, 1) or sorted(sizes) != [16, 22, 24, 32, 48, 64, 128, 256]:
    failures.append(f"icon header {reserved},{kind} with sizes {sizes}")

# The licence the installer shows.
with open(cpack_value("CPACK_RESOURCE_FILE_LICENSE"), encoding="utf-8") as f:
    licence = f.read()
if "GPL-3.0-or-later" not in licence:
    failures.append("the installer's licence lacks the project's notice")
if os.path.exists("/usr/share/common-licenses/GPL-3") and \
        "TERMS AND CONDITIONS" not in licence:
    failures.append("the installer's licence lacks the GPL's text")

for failure in failures:
    print("FAIL:", failure)
print("windows installer:", "ok" if not failures else f"{len(failures)} failures")
sys.exit(1 if failures else 0)
