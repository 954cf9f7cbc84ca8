// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_decoder.h"
#include "mission_encoder.h"

#include <QString>
#include <QStringList>

// A mission file read back from disk, and what opening it means: the program reads every
// file it writes, checks it, and turns it into choices again.

struct MissionFileReading {
    QString path;
    QString error; // the file could not be read at all (missing, a folder, no permission)
    QString sourceError = {}; // the same in English, for programs (--json)
    DecodedMission decoded;
};

// Reads and decodes the file at `path` (see decodeMission for `targetCount`). A file that is
// not 400 bytes long is not read beyond its 401st byte; a pipe or a device is read as a stream. The
// decoded file name is the file's name without a final ".msn" (in any case).
[[nodiscard]] MissionFileReading readMissionFile(const QString& path, int targetCount);

// What opening a file does: a sound file opens; one whose only fault is its checksum (edited
// by hand or by another tool) opens once the user confirms; anything else is refused.
enum class OpenDecision { Open, ConfirmChecksum, Refuse };
[[nodiscard]] OpenDecision openDecision(const MissionFileReading& reading);

// One line per problem: "byte N: sentence", joined with "\n"; the sentences in `language`.
[[nodiscard]] QString problemLines(const std::vector<RecordProblem>& problems,
                                   TextLanguage language = TextLanguage::Shown);

// The message shown for a file that is refused or needs confirming; empty for a sound file.
[[nodiscard]] QString openMessage(const MissionFileReading& reading);

// The names the summary shows for choices opened from a file: the aircraft of the four slots
// from `aircraftList`, the target name, and the home base's shown name (homeBaseLabel over
// `airfieldFlags`) as the map page shows a picked home base, in `language`. A position past a
// list's end gives an empty name.
[[nodiscard]] SummaryNames openedMissionNames(const MissionChoices& choices,
                                              const QStringList& aircraftList,
                                              const QStringList& targetNames,
                                              TextLanguage language = TextLanguage::Shown,
                                              const std::vector<bool>& airfieldFlags = {});
