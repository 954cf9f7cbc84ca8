// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_lines.h"

// Scans for the next CR or LF, takes the text before it as a line, treats a CR LF pair as one
// ending, and stops early once `maxLines` lines are collected unless `maxLines` is negative.
QStringList splitLines(QStringView text, qsizetype maxLines) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size && (maxLines < 0 || lines.size() < maxLines)) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << text.sliced(start, end - start).toString();
        // For "a\r\nb", `end` stops on the CR at 1. Skipping the LF makes `start` 3, so no empty
        // line appears between "a" and "b".
        if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}
