// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"

#include <QByteArrayView>
#include <QString>

#include <array>

// The picture names: 21 entries; entries 0-11 from the first twelve lines of "QexPic.txt" in the
// data folder (the text after the first "=", or the whole line without one), 12-20 empty.
using PictureNames = std::array<QString, 21>;

// Throws ParseError when the file has fewer than 12 lines.
[[nodiscard]] PictureNames parsePictureIndex(QByteArrayView bytes);

// Reads "QexPic.txt" from the data folder only. Throws GameFileError when missing or short.
[[nodiscard]] PictureNames readPictureIndex(const GameFolders& folders);
