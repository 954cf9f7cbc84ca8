// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The lines of a text whose lines end in CR, LF or CR LF. A last line without an ending
// counts; an ending at the very end of the text does not start another line. At most
// `maxLines` lines are returned (-1: all).
[[nodiscard]] QStringList splitLines(QStringView text, qsizetype maxLines = -1);
