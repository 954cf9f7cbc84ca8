// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as a mission file decode without a fault; every problem names a byte of the
// record, a file of the wrong size has only that problem, and a file that decodes without
// problems, or with a wrong checksum alone, encodes back to its own bytes 5-400 and passes the
// save check.
#include "mission_decoder.h"
#include "mission_encoder.h"
#include "mission_record.h"
#include "mission_writer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const DecodedMission decoded = decodeMission(bytes, 300);
    for (const RecordProblem& problem : decoded.problems)
        if (problem.byte < 1 || problem.byte > MissionRecord::Size + 1 || problem.text.isEmpty())
            __builtin_trap();
    if (size != MissionRecord::Size) {
        if (decoded.problems.size() != 1 || decoded.problems[0].kind != RecordProblem::Kind::Size)
            __builtin_trap();
        return 0;
    }
    const bool sound =
        decoded.problems.empty() ||
        (decoded.problems.size() == 1 && decoded.problems[0].kind == RecordProblem::Kind::Checksum);
    if (sound) {
        MissionRecord record = encodeMission(decoded.choices);
        stampChecksum(record);
        if (record.toBytes().sliced(4) != bytes.sliced(4))
            __builtin_trap();
        if (decoded.problems.empty() && record.toBytes() != bytes)
            __builtin_trap();
        if (!missionFieldProblem(decoded.choices, 300).isEmpty())
            __builtin_trap();
    }
    return 0;
}
