// SPDX-License-Identifier: GPL-3.0-or-later
// The random mission in the window: locks by Shift+click and by L, Ctrl+R as one undo step, and
// the same seed and locks giving the same file as the command line.
#include "window_fixture.h"

#include "support/files.h"
#include "support/sortie_maker.h"

#include <QDir>
#include <QUndoStack>

namespace {

class RandomWindowTest : public ActiveWindowTest {
protected:
    [[nodiscard]] QWidget* command() const {
        return window->findChild<QWidget*>(QStringLiteral("randomMissionCommand"));
    }
    [[nodiscard]] QLineEdit* seedEdit() const {
        return window->findChild<QLineEdit*>(QStringLiteral("randomSeedEdit"));
    }
    [[nodiscard]] QLabel* locksLabel() const {
        return window->findChild<QLabel*>(QStringLiteral("randomLocksLabel"));
    }
    [[nodiscard]] const MissionDocument& document() const { return window->document(); }
    // Shows option row `row` (0..10) or aircraft cell `cell` as the pointer does, and
    // Shift+clicks it.
    void shiftClickOptionRow(int row) {
        moveOverBoard(BoardWidth * 0.9, BoardHeight / 11.0 * (row + 0.5));
        ClickLabel* cell = ui.optionCells[std::size_t(row)];
        ASSERT_TRUE(cell->isVisible());
        QTest::mouseClick(cell, Qt::LeftButton, Qt::ShiftModifier);
    }
    void shiftClickAircraftCell(int index) {
        moveOverBoard(BoardWidth / 5.0 * (index % 4 + 0.5), BoardHeight / 8.0 * (index / 4 + 0.5));
        ClickLabel* cell = ui.aircraftCells[std::size_t(index)];
        ASSERT_TRUE(cell->isVisible());
        QTest::mouseClick(cell, Qt::LeftButton, Qt::ShiftModifier);
    }
    QByteArray saved(const QString& name) {
        return testsupport::readFile(QDir(game->path()).filePath("Savedata/" + name + ".msn"));
    }
    void saveAs(const QString& name) {
        ui.missionFileNameEdit->setText(name);
        key(Qt::Key_S, Qt::ControlModifier);
    }
};

TEST_F(RandomWindowTest, LocksByShiftClickAndByKeyHoldThroughARandomMission) {
    const MissionState start = document().state();
    ASSERT_NE(command(), nullptr);
    EXPECT_FALSE(command()->isVisible()) << "nothing new is drawn at start-up";
    EXPECT_FALSE(seedEdit()->isVisible());

    // The year's row: the click locks it and steps nothing; the cell is framed.
    shiftClickOptionRow(1);
    EXPECT_EQ(document().choices().year, start.choices.year);
    EXPECT_TRUE(document().locks().has(ChoiceField::Year));
    EXPECT_EQ(ui.optionCells[1]->frameStyle(), int(QFrame::Box | QFrame::Plain));
    EXPECT_TRUE(command()->isVisible());
    EXPECT_EQ(locksLabel()->text(), QStringLiteral("Locked: Year."));

    // My aircraft's cell (9) by Shift+L on the board's focus cell.
    tabTo(ui.boardPicture);
    key(Qt::Key_Home);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        key(k);
    ASSERT_EQ(ui.aircraftPage->boardFocusCell(), (BoardFocus{false, 9}));
    key(Qt::Key_L, Qt::ShiftModifier);
    EXPECT_TRUE(document().locks().has(ChoiceField::MyAircraft));
    EXPECT_EQ(ui.aircraftCells[9]->frameStyle(), int(QFrame::Box | QFrame::Plain));
    EXPECT_EQ(ui.aircraftCells[10]->frameStyle(), int(QFrame::NoFrame));

    // "Groundstart" by Shift+click: locked, not ticked.
    QTest::mouseClick(ui.groundStartCheck, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(ui.groundStartCheck->isChecked());
    EXPECT_EQ(ui.groundStartCheck->text(), QStringLiteral("Groundstart (locked)"));

    // On the map: the home base by Shift+click on its name, the target by Shift+L on its button.
    key(Qt::Key_T, Qt::AltModifier);
    QTest::mouseClick(ui.pickedNameLabels[1], Qt::LeftButton, Qt::ShiftModifier);
    tabTo(ui.pickRoleButtons[0]);
    key(Qt::Key_L, Qt::ShiftModifier);
    EXPECT_EQ(ui.pickedNameLabels[0]->text(), start.targetName + QStringLiteral(" (locked)"));
    EXPECT_EQ(ui.pickedNameLabels[1]->text(), start.homeBaseName + QStringLiteral(" (locked)"));
    EXPECT_EQ(document().state().pickRole, start.pickRole) << "locking picks no role";
    EXPECT_EQ(document().undoStack()->count(), 0) << "a lock is no undo step";

    // A random mission keeps every locked choice and changes the others, in one undo step.
    key(Qt::Key_A, Qt::AltModifier);
    key(Qt::Key_R, Qt::ControlModifier);
    const MissionChoices& drawn = document().choices();
    EXPECT_EQ(document().undoStack()->count(), 1);
    EXPECT_EQ(drawn.year, start.choices.year);
    EXPECT_EQ(drawn.aircraftType[0], start.choices.aircraftType[0]);
    EXPECT_EQ(drawn.groundStart, start.choices.groundStart);
    EXPECT_EQ(drawn.targetIndex, start.choices.targetIndex);
    EXPECT_EQ(drawn.homeBaseIndex, start.choices.homeBaseIndex);
    EXPECT_NE(drawn.weather, 0) << "a concrete weather, not \"Random\"";
    EXPECT_FALSE(seedEdit()->text().isEmpty());
    EXPECT_TRUE(ui.summaryLabel->text().contains(selectedCaption(drawn, OptionGroupId::Weather)));
    // The locked 1940 and Spitfire Mk IX never flew together: only service years may be told.
    EXPECT_EQ(missionWarnings(drawn, document().tables(), ServiceYearChecks::Left).size(), 0U);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().state(), start);
    EXPECT_EQ(document().locks().captions(),
              QStringLiteral("My Aircraft, Year, Groundstart, My Mission Target, My Home Base"));

    // Shift+click again unlocks.
    shiftClickOptionRow(1);
    EXPECT_FALSE(document().locks().has(ChoiceField::Year));
    EXPECT_EQ(ui.optionCells[1]->frameStyle(), int(QFrame::NoFrame));
}

// Shift+click on the nation shown locks it: random missions draw my aircraft from it.
TEST_F(RandomWindowTest, ALockedNationGivesMyAircraft) {
    QTest::mouseClick(ui.nationButtons[2], Qt::LeftButton);
    QTest::mouseClick(ui.nationButtons[2], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(document().nation(), 2);
    EXPECT_EQ(locksLabel()->text(), QStringLiteral("Locked: Nation."));
    for (int draw = 0; draw < 5; ++draw) {
        key(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(nationForAircraft(document().choices().aircraftType[0]), 2);
        EXPECT_TRUE(ui.nationButtons[2]->isChecked());
    }
    QTest::mouseClick(ui.nationButtons[2], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(document().locks().none());
}

// The seed the window shows makes the same file on the command line, and typed into the seed
// box, the same mission again in the window.
TEST_F(RandomWindowTest, TheSameSeedAndLocksMakeTheSameFileAsTheCommandLine) {
    shiftClickOptionRow(1);     // the year
    shiftClickAircraftCell(16); // the enemy primary aircraft chose it
    shiftClickOptionRow(0);     // the number of planes
    ASSERT_EQ(document().locks(),
              ChoiceLocks::of({ChoiceField::Year, ChoiceField::EnemyPrimaryAircraft,
                               ChoiceField::NumberOfPlanes}));

    QTest::mouseClick(command(), Qt::LeftButton);
    const QString seed = seedEdit()->text();
    saveAs(QStringLiteral("WindowDrawn"));
    const MissionChoices first = document().choices();
    const testsupport::ProgramRun run = testsupport::runSortieMaker(
        game->path(), {"make", "CommandDrawn", "--random", "--seed", seed, "--keep",
                       "year,enemy-primary-aircraft", "--keep", "number-of-planes"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(saved("WindowDrawn").isEmpty());
    EXPECT_EQ(saved("WindowDrawn"), saved("CommandDrawn")) << "seed " << seed.toStdString();

    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_NE(document().choices(), first);
    seedEdit()->setFocus();
    seedEdit()->selectAll();
    type(seed);
    key(Qt::Key_Return);
    EXPECT_EQ(document().choices(), first);
    EXPECT_EQ(document().undoStack()->count(), 4); // two draws, the file name, the seed's draw
}

} // namespace
