// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// File names as the system gives them. On Unix a name is any string of bytes; one that is not
// valid UTF-8 (made under another locale, copied from an old disk) must still open. Such a name
// is carried in a QString with each byte that is no part of a valid UTF-8 sequence kept as a
// lone low surrogate U+DC80 + (byte - 0x80), so that it turns back into the same bytes. Qt's own
// file names cannot do this (they turn such bytes into U+FFFD for good); these functions can.

// The bytes of a command-line argument or file name as text, with undecodable bytes kept.
[[nodiscard]] QString decodeLocalName(const QByteArray& bytes);

// The bytes that `name` came from: the inverse of decodeLocalName. Any other text is UTF-8.
[[nodiscard]] QByteArray encodeLocalName(const QString& name);

// `name` for people: native separators, each kept byte written as "\xHH", and control
// characters escaped as escapedText does.
[[nodiscard]] QString shownLocalName(const QString& name);

// Text from a file (a description, a name) made safe to print on a terminal, where a control
// character could clear the screen, retitle the window or move the cursor to fake a line: tab,
// line feed and carriage return become "\t", "\n" and "\r"; the other codes 0-31 and 127
// become "\xHH"; the codes 128-159 and the marks that reverse the direction of text (U+202A to
// U+202E, U+2066 to U+2069) become "\uHHHH". Everything else, a backslash included, is kept.
// `keep` lists control characters left as they are (the line feeds of a table).
[[nodiscard]] QString escapedText(const QString& text, QStringView keep = {});

// Opens `file` for reading at `path` (a name from decodeLocalName or any other). Returns an
// empty text on success, else why not: "it is a folder" or the system's reason.
[[nodiscard]] QString openForReading(QFile& file, const QString& path);

// Qt keeps its runtime files in XDG_RUNTIME_DIR and warns on every start where none is set (a
// root shell, a container). Where none is set, this names this user's private folder in the
// temporary folder; Qt creates it for the user alone and refuses one that another user owns.
// Call before the Qt application object is made.
void nameRuntimeFolderIfUnset();
