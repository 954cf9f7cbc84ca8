// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// The report of the last mission flown, made from the game's "results.txt": one number per
// line, lines ending in CR, LF or CR LF.

// The report's first line, as written here; the report shows it translated.
inline const QString ResultsReportTitle = QStringLiteral("THE RESULTS OF THE LAST MISSION");

// A line's value: spaces and tabs ignored, then the longest leading decimal number (sign,
// digits, decimal point and fraction, exponent); 0 when the line does not start with one.
// A number too large for a double gives infinity with its sign, a too small one 0.
[[nodiscard]] double resultValue(QStringView line);

// The value as shortest decimal text with '.' as separator: "150", "2.5", "-1"; magnitudes
// from 1e15 up or below 1e-5 in exponent form ("1e+21"); infinity as "inf" or "-inf".
[[nodiscard]] QString formatResultValue(double value);

// The report's words for the code `value` of results line `line`: the pilot's fate (line 2),
// the rating (3, "GOOD"), the outcome (4), the promotion (9) and the medal (10, "None" for -1).
// Empty for another line or a value that is no code of the line. In English, as the logbook
// keeps and exports them; shownResultCodeWords gives them as shown to the user.
[[nodiscard]] QString resultCodeWords(int line, double value);
[[nodiscard]] QString shownResultCodeWords(int line, double value);

// Title, two "\r", then one report line and "\r" for each of the first eleven lines of the
// file (Windows-1252); later lines are ignored.
[[nodiscard]] QString buildResultsReport(QByteArrayView fileBytes);

// The values of the first eleven lines of the file, line k at index k; fewer for a shorter file.
[[nodiscard]] std::vector<double> resultValues(QByteArrayView fileBytes);

// Whether the bytes are a whole report as the game writes it: at least eleven lines, each
// ended by CR, LF or CR LF; lines 0 to 4 and 6 to 10 each one finite decimal number (spaces
// and tabs allowed), line 5 empty or such a number. A file the game is still writing, an
// empty, binary or wordy one, or one holding a number too large for a double, is not.
[[nodiscard]] bool isCompleteResults(QByteArrayView fileBytes);

// The first eleven lines of a complete report without spaces, tabs and line ends, joined by
// LF: what tells one flight's results from another's, whatever line ends were written.
[[nodiscard]] QByteArray resultsContent(QByteArrayView fileBytes);

struct ResultsReport {
    bool exists = false; // false: no results.txt in the game folder, nothing to show
    QString text;        // the report when exists and error is empty
    QString error;       // names the file when it exists but cannot be read
    QByteArray bytes;    // the bytes the report was made from
};

// Reads "results.txt" of the game folder only (any letter case). A file larger than the game
// files may be (GameFolders::kMaxGameFileBytes) is not read: its error says so.
[[nodiscard]] ResultsReport readResultsReport(const GameFolders& folders);
