// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_game.h"
#include "mission_encoder.h"
#include "mission_file.h"
#include "mission_writer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Encoding followed by stampChecksum produces bytes that read back with no problems; with no
// argument the start-up choices are used.
QByteArray soundFile(const MissionChoices& choices = {}) {
    MissionRecord record = encodeMission(choices);
    stampChecksum(record);
    return record.toBytes();
}

TEST(ReadMissionFile, DecisionFollowsTheProblems) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MissionChoices weather;
    weather.weather = 4;
    const QByteArray sound = soundFile(weather);
    QByteArray edited = sound;
    // Index 280 counts from 0, so this is byte 281, the weather byte. The 4 written there becomes
    // 2, so the stored checksum no longer matches, and the reading asks for confirmation rather
    // than refusing.
    edited[280] = 2; // weather changed by hand, checksum left as it was
    QByteArray broken = edited;
    // Index 272 is byte 273, which the refusal message names. This value makes the reading
    // refused, not merely confirmed.
    broken[272] = 9; // and a year no group has
    // A folder that carries a mission file name must be refused with its own message instead of
    // being read.
    QDir(folder.path()).mkdir(QStringLiteral("folder.msn"));

    const struct {
        const char* name;
        QByteArray bytes; // not written when empty
        OpenDecision decision;
        const char* fileName;
        const char* messagePart;
    } cases[] = {
        {"Sound.msn", sound, OpenDecision::Open, "Sound", ""},
        {"Upper.MSN", sound, OpenDecision::Open, "Upper", ""},
        {"two.dots.msn", sound, OpenDecision::Open, "two.dots", ""},
        {"no-extension", sound, OpenDecision::Open, "no-extension", ""},
        {"Edited.msn", edited, OpenDecision::ConfirmChecksum, "Edited", "byte 1: The checksum"},
        {"Broken.msn", broken, OpenDecision::Refuse, "Broken", "byte 273: "},
        {"Short.msn", sound.left(10), OpenDecision::Refuse, "Short", "10 bytes long"},
        {"Long.msn", QByteArray(70000, 'x'), OpenDecision::Refuse, "Long", "70000 bytes long"},
        {"Missing.msn", {}, OpenDecision::Refuse, "", "Cannot read the mission file"},
        {"folder.msn", {}, OpenDecision::Refuse, "", "it is a folder"},
    };
    // The file name loses only its last suffix, whatever its case: "two.dots.msn" gives
    // "two.dots", and a name with no extension is kept whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(demo::writeFile(folder.path(), name, c.bytes));
        }
        const MissionFileReading reading = readMissionFile(QDir(folder.path()).filePath(name), 300);
        EXPECT_EQ(openDecision(reading), c.decision);
        const QString message = openMessage(reading);
        // The message is empty exactly when the decision is Open; every refusal ends by saying the
        // choices are unchanged.
        EXPECT_EQ(message.isEmpty(), c.decision == OpenDecision::Open);
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.messagePart))) << message.toStdString();
        if (c.decision == OpenDecision::Refuse) {
            EXPECT_TRUE(message.endsWith(QStringLiteral("Your choices are unchanged.")));
        }
        if (reading.error.isEmpty()) {
            EXPECT_EQ(reading.decoded.choices.fileName, QString::fromLatin1(c.fileName));
        }
    }

    // After confirmation, the decoded choices carry the hand-edited weather value of 2, not the
    // original 4.
    const MissionFileReading opened =
        readMissionFile(QDir(folder.path()).filePath(QStringLiteral("Edited.msn")), 300);
    EXPECT_EQ(opened.decoded.choices.weather, 2);
}

// Slot positions index the given list directly: position 3 gives "Random", and 7 is past the four
// entries so it gives an empty name. The home base gets the " (Airfield)" suffix.
TEST(OpenedMissionNames, HomeBaseAsThePickedOneShows) {
    const QStringList aircraft = {"Spitfire", "Bf 109", "None", "Random"};
    const QStringList targets = {"Calais", "Manston", "Lille"};
    MissionChoices choices;
    choices.aircraftType = {0, 1, 3, 7};
    choices.targetIndex = 2;
    choices.homeBaseIndex = 1;
    SummaryNames names = openedMissionNames(choices, aircraft, targets);
    EXPECT_EQ(names.aircraft, (std::array<QString, 4>{"Spitfire", "Bf 109", "Random", ""}));
    EXPECT_EQ(names.target, QStringLiteral("Lille"));
    EXPECT_EQ(names.homeBase, QStringLiteral("Manston (Airfield)"));

    choices.targetIndex = 3; // past the list: no name, as the window shows for such an index
    EXPECT_EQ(openedMissionNames(choices, aircraft, targets).target, QString());
}

} // namespace
