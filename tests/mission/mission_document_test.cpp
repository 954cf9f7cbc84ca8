// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_document.h"

#include "mission_decoder.h"
#include "mission_writer.h"
#include "random_mission.h"

#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Numbered names such as "Target 0" to "Target 199", so a state's names show which index was
// picked.
QStringList names(const QString& stem, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << stem + QString::number(i);
    return list;
}

class MissionDocumentTest : public ::testing::Test {
protected:
    // Each test starts a fresh game with 32 aircraft and 200 targets; the targets member is
    // initialized before SetUp runs.
    void SetUp() override { document.startGame(names(QStringLiteral("Plane "), 32), targets); }
    QStringList targets = names(QStringLiteral("Target "), 200);
    MissionDocument document;
};

// Whatever the game, the mission every run starts from opens again with that game's tables.
TEST(MissionDocumentStart, TheStartingRecordOpensAgainInAnyGame) {
    // Target counts from 1 to 350, including the neighbouring pairs 95/96 and 127/128; each must
    // accept the starting record's target index.
    for (const int targetCount : {1, 50, 95, 96, 127, 128, 350}) {
        MissionDocument document;
        document.startGame(names(QStringLiteral("Plane "), 32),
                           names(QStringLiteral("Target "), targetCount));
        // The record is stamped as a save would be and decoded against the same game's target
        // count.
        MissionRecord record = document.record();
        stampChecksum(record);
        const DecodedMission decoded = decodeMission(record.toBytes(), targetCount);
        // The streamed message is built only on failure, so front() is read only when a problem
        // exists.
        EXPECT_TRUE(decoded.problems.empty())
            << targetCount << " targets: " << decoded.problems.front().text.toStdString();
        EXPECT_EQ(document.state().targetName,
                  QStringLiteral("Target %1").arg(decoded.choices.targetIndex));
        // Starting a game is no edit: the document is unmodified and the history empty.
        EXPECT_EQ(document.isModified(), false);
        EXPECT_EQ(document.undoStack()->count(), 0);
    }
}

// Each intent is one step that undo and redo walk back and forth; an intent that changes
// nothing is no step.
TEST_F(MissionDocumentTest, IntentsAreStepsOfTheHistory) {
    // states[k] is the state after the k-th intent; states[0] is the state before any.
    std::vector<MissionState> states = {document.state()};
    const std::vector<std::function<void()>> intents = {
        [&] { document.setOption(OptionGroupId::Weather, 2); },
        [&] { document.setGroundStart(true); },
        [&] { document.setPickRole(PickRole::Target); },
        [&] { document.pick(12); },
        [&] { document.pick(40); },
        [&] {
            MissionChoices choices = document.choices();
            choices.aircraftType[0] = 20;
            document.setChoices(choices, 1);
        },
        [&] {
            MissionChoices preset;
            preset.aircraftType = {3, 12, 20, 21};
            preset.targetIndex = 7;
            preset.homeBaseIndex = 8;
            preset.groundStart = true;
            preset.fileName = QStringLiteral("Elsewhere");
            document.applyChoices(preset);
        },
    };
    for (const auto& intent : intents) {
        intent();
        states.push_back(document.state());
    }
    // After picking the target the pick role moves on to the home base, so the next pick, 40, sets
    // the home base.
    EXPECT_EQ(states[4].targetName, QStringLiteral("Target 12"));
    EXPECT_EQ(states[4].pickRole, PickRole::HomeBase);
    EXPECT_EQ(states[5].homeBaseName, QStringLiteral("Target 40 (Airfield)"));
    EXPECT_EQ(states[6].choices.aircraftType[0], 20);
    EXPECT_EQ(states[7].choices.aircraftType[1], 12);
    // applyChoices takes the preset's aircraft, places and start but keeps the document's file
    // name.
    EXPECT_EQ(states[7].choices.fileName, states[6].choices.fileName) << "a preset keeps the file";
    EXPECT_EQ(states[7].targetName, QStringLiteral("Target 7"));
    EXPECT_EQ(states[7].homeBaseName, QStringLiteral("Target 8 (Airfield)"));
    // The preset's aircraft 3 sets the nation to 2; undoing everything below brings back 1.
    EXPECT_EQ(document.nation(), 2) << "the nation follows my aircraft";
    // These three change nothing: ground start is already on, and -1 and 200 lie outside targets 0
    // to 199, so the history keeps one step per intent.
    document.setGroundStart(true);
    document.pick(-1);
    document.pick(200);
    ASSERT_EQ(document.undoStack()->count(), static_cast<int>(intents.size()));

    // i runs from states.size() - 2 down to 0, so each undo is compared with the state before that
    // step.
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        document.undoStack()->undo();
        EXPECT_EQ(document.state(), states[i]) << "undo of step " << i + 1;
    }
    EXPECT_EQ(document.nation(), 1);
    // Redo walks forward again; redo i must bring back exactly states[i].
    for (std::size_t i = 1; i < states.size(); ++i) {
        document.undoStack()->redo();
        EXPECT_EQ(document.state(), states[i]) << "redo of step " << i;
    }
}

// Every step names what it changes: the window's undo action reads "Undo " and the name.
TEST_F(MissionDocumentTest, EveryStepNamesWhatItChanges) {
    // Edits a copy of the choices and passes it to setChoices with a slot; an unchanged copy with
    // another slot is still a step, "Aircraft slot".
    const auto board = [&](const std::function<void(MissionChoices&)>& edit, int slot) {
        MissionChoices choices = document.choices();
        edit(choices);
        document.setChoices(choices, slot);
    };
    const struct {
        std::function<void()> intent;
        const char* text;
    } steps[] = {
        {[&] { document.setOption(OptionGroupId::Weather, 2); }, "Weather"},
        {[&] { document.setOption(OptionGroupId::AntiAircraft, 1); }, "AAA"},
        {[&] { document.setGroundStart(true); }, "Groundstart"},
        {[&] { document.setDescription(QStringLiteral("Raid")); }, "Description"},
        {[&] { document.setFileName(QStringLiteral("Raid")); }, "File name"},
        {[&] { document.setPickRole(PickRole::Target); }, "Map pick"},
        {[&] { document.pick(12); }, "My Mission Target"},
        {[&] { document.pick(40); }, "My Home Base"},
        {[&] { board([](MissionChoices& c) { c.aircraftType[2] = 20; }, 0); },
         "Enemy primary aircraft"},
        {[&] { board([](MissionChoices& c) { c.aircraftCount = 7; }, 0); }, "Number of planes"},
        {[&] { board([](MissionChoices& c) { c.timeOfDay = 3; }, 0); }, "Time of day"},
        {[&] { board([](MissionChoices&) {}, 2); }, "Aircraft slot"},
        {[&] { document.makeRandomMission(7); }, "Random mission"},
        {[&] { document.applyChoices(MissionChoices{}); }, "Preset"},
        {[&] { document.open(MissionChoices{}, QStringLiteral("/games/Savedata/Dawn.msn")); },
         "Open Dawn.msn"},
    };
    for (const auto& step : steps) {
        const int before = document.undoStack()->count();
        step.intent();
        // Ending the burst after each step keeps a typed step from merging with the next.
        document.endTypingBurst();
        ASSERT_EQ(document.undoStack()->count(), before + 1) << step.text;
        EXPECT_EQ(document.undoStack()->undoText(), QString::fromLatin1(step.text));
    }
}

// Typing is one step per burst; a burst ends with endTypingBurst or another kind of edit.
// Choosing the aircraft my slot already holds changes nothing, so a nation picked by hand stays;
// another aircraft sets the nation again.
TEST_F(MissionDocumentTest, TheNationChangesOnlyWhenMyAircraftChanges) {
    // Each case: my aircraft first, the nation then picked by hand, the aircraft chosen next, and
    // the nation expected; choosing 3 over 3 keeps the hand-picked 1, choosing 16 instead sets 0.
    const struct {
        int before, picked, chosen, nation;
    } cases[] = {{9, 0, 9, 0}, {3, 1, 3, 1}, {9, 0, 15, 1}, {9, 0, 8, 2}, {3, 1, 16, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        MissionChoices choices = document.choices();
        choices.aircraftType[0] = c.before;
        document.setChoices(choices, 0);
        document.selectNation(c.picked);
        choices.aircraftType[0] = c.chosen;
        document.setChoices(choices, 1);
        EXPECT_EQ(document.nation(), c.nation);
        EXPECT_EQ(document.choices().aircraftType[0], c.chosen);
    }
}

TEST_F(MissionDocumentTest, TypingMergesWithinABurst) {
    document.setDescription(QStringLiteral("D"));
    document.setDescription(QStringLiteral("Da"));
    document.setDescription(QStringLiteral("Daw"));
    // Three description edits in a row merge into one step.
    EXPECT_EQ(document.undoStack()->count(), 1);
    // A file name edit is another kind, so it ends the description burst and "Dawn" starts a new
    // step: three in all.
    document.setFileName(QStringLiteral("M"));
    document.setDescription(QStringLiteral("Dawn"));
    EXPECT_EQ(document.undoStack()->count(), 3);
    // After endTypingBurst the same kind of edit starts a fourth step, and undoing it leaves
    // "Dawn".
    document.endTypingBurst();
    document.setDescription(QStringLiteral("Dawn!"));
    EXPECT_EQ(document.undoStack()->count(), 4);
    document.undoStack()->undo();
    EXPECT_EQ(document.choices().description, QStringLiteral("Dawn"));
}

// Opening is one step and makes the document that file, unmodified; the next change marks it.
TEST_F(MissionDocumentTest, OpenedAndSavedFilesAreTheDocumentsOwn) {
    EXPECT_FALSE(document.hasOpenedFile());
    MissionChoices opened;
    opened.homeBaseIndex = 7;
    opened.fileName = QStringLiteral("Raid");
    // Opening is a step, yet the document counts as unmodified right after it.
    document.open(opened, QStringLiteral("/somewhere/Raid.msn"));
    EXPECT_TRUE(document.hasOpenedFile());
    EXPECT_EQ(document.filePath(), QStringLiteral("/somewhere/Raid.msn"));
    EXPECT_EQ(document.state().homeBaseName, QStringLiteral("Target 7 (Airfield)"));
    EXPECT_FALSE(document.isModified());
    document.setOption(OptionGroupId::Year, 2);
    EXPECT_TRUE(document.isModified());
    // markSaved makes this the clean point, under the new path.
    document.markSaved(QStringLiteral("/game/Savedata/Raid.msn"));
    EXPECT_FALSE(document.isModified());
    // Undoing past the saved point modifies the document again; the second undo removes the open
    // itself.
    document.undoStack()->undo();
    EXPECT_TRUE(document.isModified());
    document.undoStack()->undo();
    EXPECT_EQ(document.choices(), MissionChoices{}) << "the open undone";
}

} // namespace

namespace {
// The random mission is one step of the history; the locks stay what the user made them, and
// making them is no step and no unsaved change.
// A home base picked or opened reads "(Airfield)" only when the tables know it is one; the
// service years are left out while the year and aircraft are the start-up mission's.
TEST_F(MissionDocumentTest, HomeBaseNamesAndServiceYearsFollowTheTables) {
    // Only target 8 is an airfield in these tables.
    CheckTables tables;
    tables.aircraftNames = names(QStringLiteral("Plane "), 32);
    tables.aircraftNames[9] = QStringLiteral("Spitfire Mk IX"); // the start-up aircraft: 1942-
    tables.targetNames = targets;
    tables.airfieldFlags.assign(200, false);
    tables.airfieldFlags[8] = true;
    document.setCheckTables(tables);
    // A new game's pick role is the home base.
    ASSERT_EQ(document.state().pickRole, PickRole::HomeBase);
    document.pick(7); // the home base: a factory
    EXPECT_EQ(document.state().homeBaseName, QStringLiteral("Target 7"));
    // Summary lines end with a carriage return.
    EXPECT_TRUE(document.summary().contains(QStringLiteral("My home base: Target 7\r")));
    document.pick(3); // the target
    document.pick(8); // the home base: an airfield
    EXPECT_EQ(document.state().homeBaseName, QStringLiteral("Target 8 (Airfield)"));
    MissionChoices opened;
    opened.homeBaseIndex = 7;
    // An opened home base is named by the same tables: 7 is no airfield, so no suffix.
    document.open(opened, QStringLiteral("/somewhere/Raid.msn"));
    EXPECT_EQ(document.state().homeBaseName, QStringLiteral("Target 7"));

    const auto myAircraftWarned = [&] {
        const auto warnings = document.warnings();
        return std::any_of(warnings.begin(), warnings.end(),
                           [](const MissionWarning& w) { return w.field == "myAircraft"; });
    };
    // While the year and aircraft equal the start-up mission's, the service years are hidden and
    // raise no warning.
    EXPECT_FALSE(document.showsServiceYears());
    EXPECT_FALSE(myAircraftWarned()); // 1940 with a Spitfire Mk IX, as every run starts
    document.setOption(OptionGroupId::Year, 2);
    // Changing the year and setting it back still counts as the start-up pair.
    document.setOption(OptionGroupId::Year, 1); // changed and back: still the start-up pair
    EXPECT_FALSE(myAircraftWarned());
    MissionChoices other = document.choices();
    // Any other aircraft, here the enemy secondary, ends the start-up pair: years show and the
    // Spitfire warns for 1940.
    other.aircraftType[3] = 20;
    document.setChoices(other, 0);
    EXPECT_TRUE(document.showsServiceYears());
    EXPECT_TRUE(myAircraftWarned());
}

TEST_F(MissionDocumentTest, RandomMissionIsOneStepAndKeepsTheLocks) {
    CheckTables tables;
    tables.aircraftNames = names(QStringLiteral("Plane "), 32);
    tables.targetNames = targets;
    tables.airfieldFlags.assign(200, false);
    // Three airfields, so the random home base must be one of them and read "(Airfield)".
    for (std::size_t airfield : {10U, 20U, 30U})
        tables.airfieldFlags[airfield] = true;
    document.setCheckTables(tables);
    document.setOption(OptionGroupId::Year, 3);
    // Toggling locks is no step: the count stays 1, the year option alone.
    document.toggleLocks({ChoiceField::Year, ChoiceField::MyAircraft});
    EXPECT_EQ(document.undoStack()->count(), 1);
    // The clean point is set here so isModified reflects only the random mission.
    document.undoStack()->setClean();
    const MissionState before = document.state();

    document.makeRandomMission(7);
    const MissionState after = document.state();
    EXPECT_EQ(document.undoStack()->count(), 2);
    EXPECT_TRUE(document.isModified());
    // The document's random mission equals randomMission from the state before, with the same
    // locks, tables and seed 7.
    EXPECT_EQ(after.choices, randomMission(before.choices, 1, document.locks(), tables, 7).choices);
    // The locked year and my aircraft survive the random mission.
    EXPECT_EQ(after.choices.year, 3);
    EXPECT_EQ(after.choices.aircraftType[0], before.choices.aircraftType[0]);
    EXPECT_EQ(after.targetName, targets[after.choices.targetIndex]);
    EXPECT_EQ(after.homeBaseName, targets[after.choices.homeBaseIndex] + " (Airfield)");
    EXPECT_NE(after, before);

    // Undo restores the state but not the locks, which lie outside the history.
    document.undoStack()->undo();
    EXPECT_EQ(document.state(), before);
    EXPECT_EQ(document.locks(), ChoiceLocks::of({ChoiceField::Year, ChoiceField::MyAircraft}));
    document.undoStack()->redo();
    EXPECT_EQ(document.state(), after);
}
} // namespace
