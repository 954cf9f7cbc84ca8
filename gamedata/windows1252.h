// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The game's 8-bit code page. Every byte maps to exactly one character (the five bytes
// Windows-1252 leaves undefined map to the C1 control characters of the same code), so a
// decode followed by an encode gives back the same bytes.

[[nodiscard]] QString decodeWindows1252(QByteArrayView bytes);

// The Windows-1252 byte of one character, or nothing when the code page has no such character.
[[nodiscard]] std::optional<char> encodeWindows1252(QChar c);

// The whole text, or nothing when any character has no Windows-1252 byte.
[[nodiscard]] std::optional<QByteArray> encodeWindows1252(const QString& text);
