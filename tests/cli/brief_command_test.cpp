// SPDX-License-Identifier: GPL-3.0-or-later
// `sortie-maker brief`: the briefing card of a mission file as PDF or PNG, without a display.
#include "mission_encoder.h"
#include "mission_writer.h"
#include "support/program_runner.h"
#include "support/sortie_maker.h"
#include "support/temporary_game.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using testsupport::runSortieMaker;

class BriefCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.made());
        MissionChoices choices;
        choices.description = QStringLiteral("Dawn raid");
        choices.year = 3;
        choices.targetIndex = 200;
        MissionRecord record = encodeMission(choices);
        stampChecksum(record);
        ASSERT_TRUE(game.writeSavedataFile(QStringLiteral("Raid.msn"), record.toBytes()));
        card = QDir(game.outside()).filePath(QStringLiteral("card"));
    }
    testsupport::TemporaryGame game;
    QString card;
};

// The PDF holds the card's text (read back by pdftotext); the PNG is a picture of the page.
TEST_F(BriefCommand, WritesAPdfAndAPicture) {
    const auto pdf =
        runSortieMaker(game.path(), {"brief", "Savedata/Raid.msn", "-o", card + ".pdf"});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    const auto text =
        testsupport::runProgram(QStringLiteral("pdftotext"), {card + ".pdf", QStringLiteral("-")});
    if (text.exitCode == -1)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: " << text.err.toStdString();
    for (const char* expected : {"Dawn raid", "Spitfire Mk IX", "Year: 1944", "Air start",
                                 "Manston Airfield (airfield)", "Diverts from the target"})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(expected))) << expected;

    // Without XDG_RUNTIME_DIR (a root shell) nothing but the card's own output is printed.
    const auto png = runSortieMaker(
        game.path(), {"brief", "Savedata/Raid.msn", "--size", "kneeboard", "-o", card + ".png"},
        {.environment = {{"XDG_RUNTIME_DIR", std::nullopt}}});
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    EXPECT_EQ(png.err, QString());
    const QImage picture(card + ".png");
    EXPECT_EQ(picture.size(), QSize(1100, 1700)) << "5.5 x 8.5 in at 200 dpi";
}

// A damaged mission gives the problems `check` gives and no card; bad options are usage errors.
TEST_F(BriefCommand, RefusesDamagedFilesAndBadOptions) {
    QByteArray damaged(400, '\0');
    ASSERT_TRUE(game.writeSavedataFile(QStringLiteral("Damaged.msn"), damaged));
    const auto refused =
        runSortieMaker(game.path(), {"brief", "Savedata/Damaged.msn", "-o", card + ".pdf"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("byte 1:"))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(card + ".pdf"));

    for (const QStringList& arguments :
         {QStringList{"brief", "Savedata/Raid.msn"},
          QStringList{"brief", "Savedata/Raid.msn", "-o", card + ".txt"},
          QStringList{"brief", "Savedata/Raid.msn", "-o", card + ".png", "--size", "a4"},
          QStringList{"brief", "Savedata/Raid.msn", "-o", card + ".png", "--map-colours", "x"}}) {
        const auto run = runSortieMaker(game.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
    }
}

} // namespace
