// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "mission_rules.h"
#include "translated_text.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// What is wrong with a mission file, at which byte.
struct RecordProblem {
    enum class Kind {
        Size,        // not 400 bytes: nothing else is read
        Checksum,    // bytes 1-4 are not the CRC-32 of bytes 5-400
        FixedByte,   // bytes 5-8, byte 10 or a byte no field uses hold another value
        Option,      // an option byte, or the number of aircraft, outside its group
        Aircraft,    // an aircraft field holding no list position, "None" or "Random"
        MyAircraft,  // "My aircraft" set to "None" or "Random"
        TargetIndex, // a target or home-base index beyond the targets list
        Description, // a byte after the description's first 0 is not 0
    };
    Kind kind;
    int byte;                // 1-based byte number (for Size, the first byte missing or too many)
    QString text;            // a plain sentence, as shown to the user
    QString sourceText = {}; // the same sentence in English, for programs (--json)
    bool operator==(const RecordProblem&) const = default;
};

struct DecodedMission {
    // The choices the bytes hold; a field whose bytes are wrong keeps what they read as
    // (an option index past its group, an aircraft type of -1 for an unknown code). The file
    // name is left at its start-up value. All start-up values when the size is wrong.
    MissionChoices choices;
    std::vector<RecordProblem> problems; // in byte order; empty for a sound file
};

// The problem of a file of `size` bytes when that is not 400; a negative size stands for a
// stream (a pipe, a device) that gave more than 400 bytes.
[[nodiscard]] RecordProblem sizeProblem(qint64 size);

// Decodes a mission file's bytes: the inverse of encodeMission followed by stampChecksum.
// For every file without problems, encoding the choices and stamping the checksum gives the
// same bytes; for every choices the window can make (options in their groups, aircraft types
// 0-31 with "My aircraft" 0-29, count 1-12, indexes 0-65535, descriptions of at most 260
// Windows-1252 characters other than 0), decoding the stamped record gives them back.
// `targetCount` is the number of records in targets.dat; a negative count checks no index.
[[nodiscard]] DecodedMission decodeMission(QByteArrayView bytes, int targetCount = -1);
