// SPDX-License-Identifier: GPL-3.0-or-later
// The built program run without a display in a generated game folder shared by a test suite.
#pragma once

#include "demo_game.h"
#include "mission_encoder.h"
#include "mission_rules.h"
#include "mission_writer.h"
#include "support/files.h"
#include "support/sortie_maker.h"
#include "support/temporary_game.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace cli_test {

using testsupport::readFile;
using testsupport::TemporaryGame;
using Outcome = testsupport::ProgramRun;

class CommandLine : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game = std::make_unique<TemporaryGame>();
        ASSERT_TRUE(game->made());
    }
    static void TearDownTestSuite() { game.reset(); }

    // The program in the game folder, with no display to open a window on.
    static Outcome run(const QStringList& arguments) {
        return testsupport::runSortieMaker(game->path(), arguments);
    }
    static QString savedata(const QString& name) { return game->savedataFile(name); }
    static void writeMission(const QString& name, const MissionChoices& choices,
                             int changedOffset = -1) {
        MissionRecord record = encodeMission(choices);
        stampChecksum(record);
        QByteArray bytes = record.toBytes();
        if (changedOffset >= 0)
            bytes[changedOffset] = 9;
        ASSERT_TRUE(game->writeSavedataFile(name, bytes));
    }

    static inline std::unique_ptr<TemporaryGame> game;
};

} // namespace cli_test
