// SPDX-License-Identifier: GPL-3.0-or-later
// With a translation loaded, what people see is translated and what programs read (--json, the
// logbook, the command line's names) stays in English, exactly as without one.
#include "mission_checks.h"
#include "mission_decoder.h"
#include "mission_document.h"
#include "mission_encoder.h"
#include "mission_file.h"
#include "option_groups.h"
#include "results_report.h"
#include "support/application.h"
#include "support/marking_translator.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A value computed once without a translation (the reference) and once with one.
struct Texts {
    QString english;
    QString translated;
};

Texts withAndWithoutTranslation(const std::function<QString()>& text) {
    testsupport::ensureApplication();
    Texts texts{text(), {}};
    const testsupport::MarkingTranslator translator;
    texts.translated = text();
    return texts;
}

QStringList aircraftNames() {
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names << QStringLiteral("Plane %1").arg(i);
    return names << QStringLiteral("None") << QStringLiteral("Random");
}

// Choices with a warning of every kind a check of the aircraft and the places gives.
MissionChoices doubtfulChoices() {
    MissionChoices choices;
    choices.aircraftType = {20, 3, NoneAircraft, NoneAircraft}; // German with US support
    choices.targetIndex = choices.homeBaseIndex = 2;
    choices.fileName = QStringLiteral("defaultRaid");
    return choices;
}

CheckTables checkTables() {
    return {aircraftNames(),
            {QStringLiteral("Dover"), QStringLiteral("Calais"), QStringLiteral("Lille")},
            {true, true, false},
            {},
            {}};
}

QByteArray faultyFile() {
    QByteArray bytes(MissionRecord::Size, '\0');
    bytes[RecordByte::MyAircraft - 1] = char(NoneAircraft); // and a wrong checksum
    bytes[RecordByte::Target - 1] = char(200);
    return bytes;
}

// Texts the program writes for programs: the English one, whatever is shown. Each case gives
// the text shown, the same text for programs, and what the shown text holds when translated.
struct ForProgramsCase {
    const char* name;
    std::function<QString()> shown;
    std::function<QString()> forPrograms;
    QString translatedPart;
};

TEST(Translation, WhatProgramsReadStaysEnglish) {
    const auto warnings = [] { return missionWarnings(doubtfulChoices(), checkTables()); };
    const auto problems = [] { return decodeMission(faultyFile(), 100).problems; };
    const auto summary = [](TextLanguage language) {
        const MissionChoices choices = doubtfulChoices();
        return missionSummary(
            choices,
            openedMissionNames(choices, aircraftNames(), checkTables().targetNames, language),
            language);
    };
    const QString missing = QTemporaryDir().filePath(QStringLiteral("gone.msn"));
    const std::vector<ForProgramsCase> cases = {
        {"warnings", [&] { return warningLines(warnings()); },
         [&] {
             QStringList lines;
             for (const MissionWarning& warning : warnings())
                 lines << warning.sourceText;
             return lines.join(QLatin1Char('\n'));
         },
         QStringLiteral("\u27E6the Allies\u27E7")},
        {"problems of a file", [&] { return problemLines(problems()); },
         [&] { return problemLines(problems(), TextLanguage::Source); },
         QStringLiteral("\u27E6byte 1: \u27E6The checksum")},
        {"summary", [&] { return summary(TextLanguage::Shown); },
         [&] { return summary(TextLanguage::Source); }, QStringLiteral("\u27E6Air start\u27E7")},
        {"unreadable file", [&] { return readMissionFile(missing, 10).error; },
         [&] { return readMissionFile(missing, 10).sourceError; },
         QStringLiteral("\u27E6Cannot read the mission file ")},
    };
    for (const ForProgramsCase& c : cases) {
        const Texts shown = withAndWithoutTranslation(c.shown);
        const Texts forPrograms = withAndWithoutTranslation(c.forPrograms);
        EXPECT_FALSE(shown.english.isEmpty()) << c.name;
        EXPECT_EQ(forPrograms.english, shown.english) << c.name;
        EXPECT_EQ(forPrograms.translated, shown.english) << c.name;
        EXPECT_TRUE(shown.translated.contains(c.translatedPart))
            << c.name << ": " << shown.translated.toStdString();
        EXPECT_FALSE(shown.translated.contains(QStringLiteral("%1"))) << c.name;
    }
}

// Names that the command line's options, --json and the logbook use stay English; shownName
// and shownResultCodeWords give them translated.
TEST(Translation, NamesForProgramsAndNamesShown) {
    const struct {
        const char* name;
        std::function<QString()> forPrograms;
        std::function<QString()> shown;
    } cases[] = {
        {"slot", [] { return slotCaption(1); }, [] { return shownName(slotCaption(1)); }},
        {"nation", [] { return nationName(0); }, [] { return shownName(nationName(0)); }},
        {"group title", [] { return optionGroup(OptionGroupId::Weather).title; },
         [] { return shownName(optionGroup(OptionGroupId::Weather).title); }},
        {"option caption", [] { return optionGroup(OptionGroupId::Weather).captions[2]; },
         [] { return shownName(optionGroup(OptionGroupId::Weather).captions[2]); }},
        {"results code", [] { return resultCodeWords(3, 3); },
         [] { return shownResultCodeWords(3, 3); }},
        {"home base", [] { return homeBaseName(QStringLiteral("Manston"), TextLanguage::Source); },
         [] { return homeBaseName(QStringLiteral("Manston")); }},
    };
    for (const auto& c : cases) {
        const Texts forPrograms = withAndWithoutTranslation(c.forPrograms);
        const Texts shown = withAndWithoutTranslation(c.shown);
        EXPECT_EQ(forPrograms.translated, forPrograms.english) << c.name;
        EXPECT_EQ(shown.english, forPrograms.english) << c.name;
        EXPECT_EQ(shown.translated.left(1), QStringLiteral("\u27E6")) << c.name;
    }
}

// The logbook records the home base as the window names it, in English.
TEST(Translation, TheLogbookGetsTheEnglishHomeBaseName) {
    const Texts names = withAndWithoutTranslation([] {
        MissionDocument document;
        document.startGame(aircraftNames(), {QStringLiteral("Dover"), QStringLiteral("Manston")});
        document.setPickRole(PickRole::HomeBase);
        document.pick(1);
        return document.state().homeBaseName + QLatin1Char('|') + document.recordedHomeBaseName();
    });
    EXPECT_EQ(names.english, QStringLiteral("Manston (Airfield)|Manston (Airfield)"));
    EXPECT_EQ(names.translated,
              QStringLiteral("\u27E6Manston (Airfield)\u27E7|Manston (Airfield)"));
}

} // namespace
