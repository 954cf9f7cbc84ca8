// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// One flown mission as the logbook keeps it: when the result arrived, the mission that was
// flown, and the values of the game's results file. Plain data; no storage, no parsing.

// The mission last written (or opened) when the flight ended; empty fields when none was.
struct MissionContext {
    QString missionFile; // full path of the .msn file
    QString description;
    QString aircraft; // the player's aircraft
    QString target;
    QString homeBase;
};

// One value of the results file: its line number and its names in the logbook.
struct ResultColumn {
    int line;            // 0-based line of results.txt
    const char* column;  // SQL column and JSON key
    const char* heading; // table and CSV heading (the table's translated)
    bool code = false;   // a code the report tells in words (resultCodeWords)
};

// The headings of a flight's first columns, before those of ResultColumns. The record time's
// is the window's (local time); text names its time zone.
inline constexpr std::array<const char*, 7> MissionHeadings{
    "#",
    QT_TRANSLATE_NOOP("LogbookHeading", "Recorded"),
    QT_TRANSLATE_NOOP("LogbookHeading", "Mission"),
    QT_TRANSLATE_NOOP("LogbookHeading", "Description"),
    QT_TRANSLATE_NOOP("LogbookHeading", "Aircraft"),
    QT_TRANSLATE_NOOP("LogbookHeading", "Target"),
    QT_TRANSLATE_NOOP("LogbookHeading", "Home base"),
};

// Every line of the results file that the report uses (line 5 is unused by the game).
inline constexpr std::array<ResultColumn, 10> ResultColumns{{
    {0, "score", QT_TRANSLATE_NOOP("LogbookHeading", "Score")},
    {1, "destroyed", QT_TRANSLATE_NOOP("LogbookHeading", "Destroyed")},
    {2, "fate", QT_TRANSLATE_NOOP("LogbookHeading", "Fate"), true},
    {3, "rating", QT_TRANSLATE_NOOP("LogbookHeading", "Rating"), true},
    {4, "outcome", QT_TRANSLATE_NOOP("LogbookHeading", "Outcome"), true},
    {6, "squadron_kills", QT_TRANSLATE_NOOP("LogbookHeading", "Squadron kills")},
    {7, "squadron_losses", QT_TRANSLATE_NOOP("LogbookHeading", "Squadron losses")},
    {8, "ground_targets", QT_TRANSLATE_NOOP("LogbookHeading", "Ground targets hit")},
    {9, "promotion", QT_TRANSLATE_NOOP("LogbookHeading", "Promotion"), true},
    {10, "medal", QT_TRANSLATE_NOOP("LogbookHeading", "Medal"), true},
}};

struct Flight {
    qint64 id = 0;      // 1, 2, ... in the order recorded; 0 before recording
    QDateTime recorded; // UTC
    MissionContext mission;
    // Value of each entry of ResultColumns, in that order; empty when the file was shorter.
    std::array<std::optional<double>, ResultColumns.size()> results{};
    QString fingerprint; // of the results file this flight came from
};

// The fingerprint of a flight of one game session (a launch): the content's fingerprint, the
// launch time and the results file's stamp (its modification time and size). One flight read
// twice has one stamp and so one fingerprint; the same content written again after the file
// was quiet has a new stamp: another flight.
[[nodiscard]] QString sessionFingerprint(const QString& content, const QDateTime& launched,
                                         const QString& stamp);

// Entry `index` of ResultColumns as text: a code in the report's words (the number when it is
// no code the report knows), a count or score in its shortest decimal form, empty when missing.
[[nodiscard]] QString resultText(std::size_t index, const std::optional<double>& value);

// The flight for a results file whose line values are `lineValues` (line k at index k).
[[nodiscard]] Flight makeFlight(const std::vector<double>& lineValues,
                                const MissionContext& mission, const QDateTime& recorded,
                                const QString& fingerprint);
