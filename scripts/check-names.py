#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file of the tree names the game by a product name.

The project names the game only as the WWII combat flight simulator whose program is eaw.exe.
The forbidden names are kept here as SHA-256 digests of their lower-case words joined by single
spaces, so this file does not name them itself; every run of one to three words of every text
file is compared with them.

    check-names.py SOURCE_DIR            exit 0 clean, 1 with the files and lines named
    check-names.py --digest WORDS...     prints the digest of WORDS (to add a name)
"""
import hashlib
import os
import re
import subprocess
import sys

FORBIDDEN = {
    "86f92bd65d215350a46ece11ab3ef55bf2fea72243d4c9ab7e9b9c65effdec22",
}
LONGEST = 3  # words in the longest forbidden name


def digest(words):
    return hashlib.sha256(" ".join(words).encode()).hexdigest()


def tracked_files(root):
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                             capture_output=True).stdout.decode()
        return [p for p in out.split("\0") if p]
    except (OSError, subprocess.CalledProcessError):  # an unpacked archive: every file
        skip = {".git", "build"}
        found = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if d not in skip and not d.startswith("build")]
            found += [os.path.relpath(os.path.join(folder, f), root) for f in files]
        return found


def hits(root):
    for path in tracked_files(root):
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="ignore") as f:
                lines = f.read().lower().splitlines()
        except OSError:
            continue
        # Words may run on over a line break: the words of the whole file, with line numbers.
        words = [(w, n) for n, line in enumerate(lines, 1) for w in re.findall(r"[a-z]+", line)]
        for i in range(len(words)):
            for size in range(1, LONGEST + 1):
                run = [w for w, _ in words[i:i + size]]
                if len(run) == size and digest(run) in FORBIDDEN:
                    yield f"{path}:{words[i][1]}"
                    break


def main(argv):
    if len(argv) >= 2 and argv[1] == "--digest":
        print(digest([w.lower() for w in argv[2:]]))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = sorted(set(hits(argv[1])))
    for line in found:
        print(f"{line}: names the game by a product name; say 'the WWII combat flight "
              "simulator whose program is eaw.exe'")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
