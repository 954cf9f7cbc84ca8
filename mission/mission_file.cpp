// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_file.h"

#include "local_paths.h"
#include "mission_record.h"
#include "mission_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Sets the error of a file that cannot be read, for `why`.
void cannotRead(MissionFileReading& reading, const QString& why) {
    // Sentence keeps both forms: the shown (translated) text goes to error and the source text to
    // sourceError.
    const Sentence error =
        Sentence("MissionFile",
                 QT_TRANSLATE_NOOP("MissionFile", "Cannot read the mission file %1: %2."))
            .arg(shownLocalName(reading.path), why);
    reading.error = error.shown;
    reading.sourceError = error.source;
}
} // namespace

MissionFileReading readMissionFile(const QString& path, int targetCount) {
    MissionFileReading reading;
    // The path is stored first, so every later error can name the file.
    reading.path = path;
    QFile file;
    if (const QString why = openForReading(file, path); !why.isEmpty()) {
        cannotRead(reading, why);
        return reading;
    }
    // Read as a stream, so that a pipe or a device answers as a file does: at most one byte
    // more than a mission file, which is enough to tell that it is too long.
    QByteArray bytes;
    // Reads until it has one byte more than a record or the device returns no data. With Size 400
    // it asks for 401 bytes, then for whatever is still missing.
    while (bytes.size() <= MissionRecord::Size) {
        const QByteArray chunk = file.read(MissionRecord::Size + 1 - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    // An empty chunk can mean a failure as well as the end of the data, so the device's error
    // state is checked only after the loop.
    if (file.error() != QFileDevice::NoError) {
        cannotRead(reading, file.errorString());
        return reading;
    }
    // Size bytes or fewer go to decodeMission, which judges short records itself. A longer file on
    // a seekable device reports its real size; a sequential device cannot tell its size and
    // reports -1.
    if (bytes.size() <= MissionRecord::Size)
        reading.decoded = decodeMission(bytes, targetCount);
    else if (!file.isSequential())
        reading.decoded.problems = {sizeProblem(file.size())};
    else
        reading.decoded.problems = {sizeProblem(-1)};

    // The name without a case-insensitive ".msn" suffix, so "Raid.MSN" becomes "Raid". It is set
    // even when decoding found problems, but not after a read error.
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".msn"), Qt::CaseInsensitive))
        name.chop(4);
    reading.decoded.choices.fileName = name;
    return reading;
}

// A read error always refuses. A file with no problems opens. Confirmation is asked only when the
// single problem is a checksum problem; a checksum problem together with any other problem
// refuses.
OpenDecision openDecision(const MissionFileReading& reading) {
    const auto& problems = reading.decoded.problems;
    if (!reading.error.isEmpty())
        return OpenDecision::Refuse;
    if (problems.empty())
        return OpenDecision::Open;
    if (problems.size() == 1 && problems.front().kind == RecordProblem::Kind::Checksum)
        return OpenDecision::ConfirmChecksum;
    return OpenDecision::Refuse;
}

// Gives one "byte N: text" line per problem, using the translated text for Shown and the source
// text otherwise. The lines are joined with '\n', so there is no trailing newline.
QString problemLines(const std::vector<RecordProblem>& problems, TextLanguage language) {
    QStringList lines;
    for (const RecordProblem& problem : problems)
        lines << textIn(language, "MissionFile", QT_TRANSLATE_NOOP("MissionFile", "byte %1: %2"))
                     .arg(problem.byte)
                     .arg(language == TextLanguage::Shown ? problem.text : problem.sourceText);
    return lines.join(QLatin1Char('\n'));
}

QString openMessage(const MissionFileReading& reading) {
    const QString file = shownLocalName(reading.path);
    switch (openDecision(reading)) {
    case OpenDecision::Open:
        return {};
    case OpenDecision::ConfirmChecksum:
        return QCoreApplication::translate("MissionFile",
                                           "The mission file %1 was changed after it was made (by "
                                           "hand or by another tool):\n\n%2\n\nOpen it anyway?")
            .arg(file, problemLines(reading.decoded.problems));
    case OpenDecision::Refuse:
        break;
    }
    // A refusal caused by a read error repeats that error. Otherwise the refusal lists the
    // decoder's problems.
    if (!reading.error.isEmpty())
        return QCoreApplication::translate("MissionFile", "%1 Your choices are unchanged.")
            .arg(reading.error);
    return QCoreApplication::translate("MissionFile",
                                       "The mission file %1 cannot be opened:\n\n%2\n\nYour "
                                       "choices are unchanged.")
        .arg(file, problemLines(reading.decoded.problems));
}

SummaryNames openedMissionNames(const MissionChoices& choices, const QStringList& aircraftList,
                                const QStringList& targetNames, TextLanguage language,
                                const std::vector<bool>& airfieldFlags) {
    SummaryNames names;
    for (std::size_t slot = 0; slot < names.aircraft.size(); ++slot)
        names.aircraft[slot] =
            listedAircraftName(aircraftList, choices.aircraftType[slot], language);
    // QStringList::value gives an empty string for an index outside the list, so a target index
    // that names no target shows no name.
    names.target = targetNames.value(choices.targetIndex);
    names.homeBase = homeBaseLabel(targetNames.value(choices.homeBaseIndex), choices.homeBaseIndex,
                                   airfieldFlags, language);
    return names;
}
