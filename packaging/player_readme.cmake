# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DREADME=README.md -DOUT=FILE -P player_readme.cmake
# The README as installed for players: its part up to "## Building" (what the program is, how
# to use it), without the screenshots, which are not installed, and with every link to a file
# of the source tree replaced by its text; the commands that build it are left out too.
file(READ ${README} text)
string(FIND "${text}" "\n## Building" end)
if(end EQUAL -1)
  message(FATAL_ERROR "${README} has no '## Building' part to end the players' README at")
endif()
string(SUBSTRING "${text}" 0 ${end} text)
string(REGEX REPLACE "\n\\|[^\n]*\\|[^\n]*" "" text "${text}")            # the screenshot table
string(REGEX REPLACE "!\\[[^]]*\\]\\([^)]*\\)" "" text "${text}")          # pictures
string(REGEX REPLACE "\\[([^]]*)\\]\\([^):]*\\)" "\\1" text "${text}")     # links into the tree
string(REGEX REPLACE "\n```sh\nmake run[^`]*```\n" "" text "${text}")   # building it
string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
file(WRITE ${OUT} "${text}\n")
