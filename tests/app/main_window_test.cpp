// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, offscreen, driven with mouse and key events at the window's positions.
#include "click_label.h"
#include "main_window.h"
#include "map_view.h"
#include "mission_record.h"
#include "picture_area.h"
#include "splash_window.h"
#include "support/temporary_game.h"
#include "target_overlay.h"
#include "window_fixture.h"
#include "world_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Adds to WindowTest a conversion from design units to widget points and a snapshot of which board
// cells are visible, so a test can check the whole board's state against one vector.
class MainWindowTest : public WindowTest {
protected:
    // Design units of the picture area to a point of the widget (15 units a pixel).
    static QPoint at(double x, double y) { return {qRound(x / 15), qRound(y / 15)}; }

    // Aircraft cells are listed as 0 to 31 in order, then option cells as 100 plus their index, so
    // one vector tells both kinds apart: option row 10 shows as 110.
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        // These counts must match the sizes of ui.aircraftCells and ui.optionCells.
        for (int i = 0; i < 32; ++i)
            if (ui.aircraftCells[static_cast<std::size_t>(i)]->isVisible())
                shown.push_back(i);
        for (int k = 0; k < 11; ++k)
            if (ui.optionCells[static_cast<std::size_t>(k)]->isVisible())
                shown.push_back(100 + k);
        return shown;
    }
};

// Board width and height in design units; at 15 units a pixel the board spans 772 by 714 pixels.
constexpr double W = 11580, H = 10710;

// The state right after start-up: the aircraft page with no cell revealed, a fixed title and size,
// and record bytes that the default choices produce.
TEST_F(MainWindowTest, StartsOnTheAircraftPageWithTheDefaultRecord) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ui.aircraftPage->isVisible());
    EXPECT_FALSE(ui.mapPage->isVisible());
    EXPECT_TRUE(window->splash() == nullptr || !window->splash()->isVisible());
    EXPECT_TRUE(shownCells().empty());
    // The title is "QEX", exactly 85 spaces, then the program's name; the spacing is compared
    // exactly.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("QEX") + QString(85, ' ') + QStringLiteral("Qex Sortie Maker"));
    EXPECT_EQ(window->size(), QSize(1006, 772));
    EXPECT_TRUE(ui.nationButtons[1]->isChecked()); // aircraft 9 is British
    // The record is read by byte offset; 357 holds my aircraft type, which
    // AircraftCellsFillTheSlots reads back after a choice.
    const MissionRecord& r = window->document().record();
    EXPECT_EQ(r.at(5), 101);
    EXPECT_EQ(r.at(10), 128);
    EXPECT_EQ(r.at(289), 127);
    EXPECT_EQ(r.at(301), 95);
    EXPECT_EQ(r.at(357), 9);
    // The summary opens with my aircraft's name, and its lines end in a carriage return.
    EXPECT_TRUE(window->document().summary().startsWith(QStringLiteral("My aircraft: ") +
                                                        window->document().aircraftNames()[9] +
                                                        QLatin1Char('\r')));
}

// Hovering reveals one cell, and the board's outer strips hide it again, except the right-edge
// strip, which leaves it as it was.
TEST_F(MainWindowTest, HoverEdgesOfTheBoard) {
    // With cells 2316 by 1338 units, as leftClickCell below places them, x 2400 is column 1 and y
    // 1400 is row 1, so cell 1*4+1 = 5.
    moveOverBoard(2400, 1400);
    EXPECT_EQ(shownCells(), std::vector<int>{5});
    EXPECT_EQ(ui.aircraftCells[5]->text(), window->document().aircraftNames()[5]);
    EXPECT_EQ(ui.selectionCaptionLabel->text(), QStringLiteral("My Aircraft"));

    ui.aircraftPage->onBoardPointerMoved(0, W - 5, 1400); // the right-edge strip changes nothing
    EXPECT_EQ(shownCells(), std::vector<int>{5});

    struct Case {
        double x, y;
    };
    // Each case first reveals cell 5 again, so an empty result shows that this point hid it: 100
    // in from the right, or 199 in from the left, the top or the bottom.
    for (const Case c :
         {Case{W - 100, 1400}, Case{199, 1400}, Case{2400, 199}, Case{2400, H - 199}}) {
        moveOverBoard(2400, 1400);
        ui.aircraftPage->onBoardPointerMoved(0, c.x, c.y);
        EXPECT_TRUE(shownCells().empty()) << c.x << ", " << c.y;
    }

    // y 10500 falls in the bottom option row, so the cell shown is option 10, which shownCells
    // reports as 110.
    moveOverBoard(9300, 10500);
    EXPECT_EQ(shownCells(), std::vector<int>{110});
    EXPECT_TRUE(ui.optionCells[10]->text().startsWith(QStringLiteral("AAA\nRandom")));
    EXPECT_EQ(ui.aircraftPage->boardState().optionRow, 10);
    // The "My Aircraft" caption is not shown while an option row is hovered.
    EXPECT_FALSE(ui.selectionCaptionLabel->isVisible());
}

TEST_F(MainWindowTest, ClicksStepTheOptionRows) {
    // Before any hover the remembered row is the number of planes.
    QTest::mouseClick(ui.boardPicture, Qt::LeftButton, {}, at(200, 9000));
    // The plane count is mirrored in record byte 293.
    EXPECT_EQ(window->document().choices().aircraftCount, 5);
    EXPECT_EQ(window->document().record().at(293), 5);

    // Seven more clicks take 5 to 12, the top; the next left click wraps to 1, and a right click
    // steps back from 1 to 12.
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(ui.boardPicture, Qt::LeftButton, {}, at(200, 9000));
    EXPECT_EQ(window->document().choices().aircraftCount, 12);
    QTest::mouseClick(ui.boardPicture, Qt::LeftButton, {}, at(200, 9000));
    EXPECT_EQ(window->document().choices().aircraftCount, 1);
    QTest::mouseClick(ui.boardPicture, Qt::RightButton, {}, at(200, 9000));
    EXPECT_EQ(window->document().choices().aircraftCount, 12);

    // The weather row, clicked on its shown cell.
    moveOverBoard(10000, 973 * 3 + 400);
    // Index 3 is the weather row, hovered at 973*3+400 because option rows are 973 units tall;
    // 10500 likewise lands in row 10.
    ClickLabel* weather = ui.optionCells[3];
    ASSERT_TRUE(weather->isVisible());
    const QStringList captions = {"Clear", "Broken clouds", "Heavy cloud", "Overcast", "Random"};
    // Each click steps the weather by one: the captions run Clear to Random while byte 281 runs 1,
    // 2, 3, 4 and then 0 for Random.
    for (int i = 0; i < captions.size(); ++i) {
        QTest::mouseClick(weather, Qt::LeftButton);
        EXPECT_EQ(weather->text(), QStringLiteral("Weather\n") + captions[i]);
        EXPECT_EQ(window->document().record().at(281), (i + 1) % 5);
    }
}

TEST_F(MainWindowTest, AircraftCellsFillTheSlots) {
    // Hovers the cell before clicking it, because only a shown cell can be clicked; cell 25 is
    // column 1, row 6, hovered at (3516, 8628).
    const auto leftClickCell = [&](int cell) {
        moveOverBoard(2316 * (cell % 4) + 1200, 1338 * (cell / 4) + 600);
        ClickLabel* label = ui.aircraftCells[static_cast<std::size_t>(cell)];
        ASSERT_TRUE(label->isVisible()) << cell;
        QTest::mouseClick(label, Qt::LeftButton);
    };
    // The four clicks fill slots 0 to 3 in turn, after which the slot wraps back to 0.
    for (int cell : {3, 20, 25, 8})
        leftClickCell(cell);
    EXPECT_EQ(window->document().choices().aircraftType, (std::array<int, 4>{3, 20, 25, 8}));
    EXPECT_TRUE(ui.nationButtons[2]->isChecked()); // US
    EXPECT_EQ(ui.aircraftPage->boardState().currentSlot, 0);
    // Slot 0 is stored in byte 357 and slot 1 in byte 305.
    EXPECT_EQ(window->document().record().at(357), 3);
    EXPECT_EQ(window->document().record().at(305), 20);

    leftClickCell(31); // refused for my aircraft, but the slot moves on
    EXPECT_EQ(window->document().choices().aircraftType[0], 3);
    EXPECT_EQ(ui.aircraftPage->boardState().currentSlot, 1);
    moveOverBoard(1200, 600);
    QTest::mouseClick(ui.aircraftCells[0], Qt::RightButton); // slot 1 -> 2, no assignment
    EXPECT_EQ(window->document().choices().aircraftType[1], 20);
    // Cell 31, refused for slot 0, is taken for slot 2, and byte 321 then reads 255.
    leftClickCell(31);
    EXPECT_EQ(window->document().choices().aircraftType[2], 31);
    EXPECT_EQ(window->document().record().at(321), 255);
}

// The ground-start box is changed with its signals blocked, so byte 10 keeps 128 unless something
// recomputes the record; a right click must only move the slot.
TEST_F(MainWindowTest, RightClicksAdvanceWithoutRecomputing) {
    moveOverBoard(1200, 600);
    ui.groundStartCheck->blockSignals(true); // a change the record does not know of yet
    ui.groundStartCheck->setChecked(true);
    ui.groundStartCheck->blockSignals(false);
    // Four right clicks take the slot through 1, 2, 3 and back to 0.
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseClick(ui.aircraftCells[0], Qt::RightButton);
        EXPECT_EQ(ui.aircraftPage->boardState().currentSlot, i % 4);
        EXPECT_EQ(window->document().record().at(10), 128) << "recomputed on a right click";
    }
}

// Holding the middle button shows all 32 aircraft cells and no option cell, with cell 9 marked as
// my plane; the release hides them all.
TEST_F(MainWindowTest, MiddleButtonRevealsAllCells) {
    moveOverBoard(1200, 600);
    QTest::mousePress(ui.aircraftCells[0], Qt::MiddleButton);
    EXPECT_EQ(shownCells().size(), 32u);
    EXPECT_TRUE(ui.aircraftCells[9]->text().contains(QStringLiteral("My plane")));
    QTest::mouseRelease(ui.aircraftCells[0], Qt::MiddleButton);
    EXPECT_TRUE(shownCells().empty());
}

// Ground start turns byte 10 from 128 to 0 and adds a line to the end of the summary.
TEST_F(MainWindowTest, GroundstartDescriptionAndSaving) {
    ui.groundStartCheck->click();
    EXPECT_EQ(window->document().record().at(10), 0);
    EXPECT_TRUE(window->document().summary().endsWith(QStringLiteral("Ground start\r")));

    ui.descriptionEdit->selectAll();
    QTest::keyClicks(ui.descriptionEdit, QStringLiteral("Raid "));
    ui.descriptionEdit->insert(QStringLiteral("€"));
    // The description starts at byte 13, one byte a character, so "Raid " fills bytes 13 to 17 and
    // the euro sign lands in 18.
    EXPECT_EQ(window->document().record().at(13), 'R');
    EXPECT_EQ(window->document().record().at(18), 0x80); // the euro sign in the game's code page
    ui.descriptionEdit->insert(QString(QChar(0x4E2D)));  // not in the code page: refused
    EXPECT_EQ(ui.descriptionEdit->text(), QStringLiteral("Raid €"));

    ui.missionFileNameEdit->selectAll();
    // The name is typed without an extension; the saved file is Savedata/WindowSave.msn.
    QTest::keyClicks(ui.missionFileNameEdit, QStringLiteral("WindowSave"));
    QTest::mouseClick(ui.saveCommand, Qt::LeftButton);
    QFile file(QDir(game->path()).filePath(QStringLiteral("Savedata/WindowSave.msn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file must equal, byte for byte, what missionBytes makes from the current choices.
    EXPECT_EQ(file.readAll(), missionBytes(window->document().choices()));
}

// A name that climbs out of the folder gives one failure signal and writes no file, while the
// window and the typed name stay as they were.
TEST_F(MainWindowTest, SaveFailureKeepsEveryChoice) {
    QSignalSpy failures(window.get(), &MainWindow::failureShown);
    ui.missionFileNameEdit->setText(QStringLiteral("../escape"));
    QTest::mouseClick(ui.saveCommand, Qt::LeftButton);
    ASSERT_EQ(failures.count(), 1);
    EXPECT_FALSE(QFile::exists(QDir(game->path()).filePath(QStringLiteral("escape.msn"))));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->document().choices().fileName, QStringLiteral("../escape"));
}

TEST_F(MainWindowTest, MapHoverAndPicking) {
    QTest::mouseClick(ui.mapPageCommand, Qt::LeftButton);
    EXPECT_TRUE(ui.mapPage->isVisible());
    const TargetTable& targets = ui.mapPage->targets();
    ASSERT_GT(targets.size(), 128u);

    // Point at targets until one names an airfield.
    int airfield = -1;
    // Hovers each target's own position in turn and stops at the first whose hover sets the
    // airbase label.
    for (const TargetRecord& t : targets) {
        ui.mapPage->onMapPointerMoved(t.x(), t.y());
        if (ui.airbaseLabel->text() == QStringLiteral("Valid Airbase")) {
            airfield = ui.mapPage->hoveredTarget();
            break;
        }
    }
    ASSERT_GE(airfield, 0);
    const QString name = targets[static_cast<std::size_t>(airfield)].name;
    EXPECT_EQ(ui.hoverNameLabel->text(), name + QStringLiteral(" (Airfield)"));
    EXPECT_EQ(ui.mapHoverLabel->text(), ui.hoverNameLabel->text());

    // Off every target: the names go, "Valid Airbase" stays, and a click still takes the
    // target named last.
    ui.mapPage->onMapPointerMoved(MapLeft + 1, MapTop + 1);
    EXPECT_TRUE(ui.hoverNameLabel->text().isEmpty());
    EXPECT_TRUE(ui.mapHoverLabel->text().isEmpty());
    EXPECT_EQ(ui.airbaseLabel->text(), QStringLiteral("Valid Airbase"));

    ui.pickRoleButtons[0]->click(); // "My Mission Target"
    // Each map click fills the checked role and then checks the other one: the target first, then
    // the home base, then the target again.
    ui.mapPage->onMapClicked();
    EXPECT_EQ(window->document().choices().targetIndex, airfield);
    EXPECT_EQ(ui.pickedNameLabels[0]->text(), name);
    EXPECT_TRUE(ui.pickRoleButtons[1]->isChecked());
    ui.mapPage->onMapClicked();
    EXPECT_EQ(window->document().choices().homeBaseIndex, airfield);
    EXPECT_EQ(ui.pickedNameLabels[1]->text(), name + QStringLiteral(" (Airfield)"));
    EXPECT_TRUE(ui.pickRoleButtons[0]->isChecked());
    // Indexes are stored low byte first, so index 300 would be written as 44 and then 1.
    EXPECT_EQ(window->document().record().at(289), airfield % 256);
    EXPECT_EQ(window->document().record().at(290), airfield / 256);
    EXPECT_EQ(window->document().record().at(301), airfield % 256);
    EXPECT_EQ(window->document().record().at(302), airfield / 256);
    EXPECT_TRUE(window->document().summary().contains(QStringLiteral("My home base: ") + name +
                                                      QStringLiteral(" (Airfield)\r")));
}

TEST_F(MainWindowTest, ReportReplacesTheLabelAndHidesTheCells) {
    moveOverBoard(2400, 1400);
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    // The title is followed by two carriage returns.
    EXPECT_TRUE(ui.aircraftPage->report().startsWith(
        QStringLiteral("THE RESULTS OF THE LAST MISSION\r\r")));
    // Opening the report hides the cell revealed by hovering at (2400, 1400).
    EXPECT_TRUE(shownCells().empty());
    // The next click closes it, the one after shows it afresh: the title once.
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    EXPECT_EQ(ui.fileNameLabel->text(), QStringLiteral("MSN file filename"));
    // Reopening builds the report anew instead of appending to it, so the title occurs once in the
    // report and once in the label.
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    EXPECT_EQ(ui.aircraftPage->report().count(QStringLiteral("THE RESULTS")), 1);
    EXPECT_EQ(ui.fileNameLabel->text().count(QStringLiteral("THE RESULTS")), 1);
    // The report takes no focus: it stays where the user was.
    ui.groundStartCheck->setFocus();
    // The report is open at this point, so this pair of clicks closes it and opens it again; the
    // check below confirms it ends open.
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    ASSERT_TRUE(ui.fileNameLabel->text().startsWith(QStringLiteral("THE RESULTS")));
    EXPECT_EQ(window->focusWidget(), ui.groundStartCheck);
    EXPECT_EQ(ui.fileNameLabel->focusPolicy(), Qt::NoFocus);
}

// A picture that cannot be loaded leaves the board showing QEX/VorPic from the game folder,
// compared by size and by the pixel at (320, 240).
TEST_F(MainWindowTest, MissingPictureShowsTheFallback) {
    QImage vorPic(QDir(game->path()).filePath(QStringLiteral("QEX/VorPic")));
    ASSERT_FALSE(vorPic.isNull());
    ui.aircraftPage->showPicture(QStringLiteral("no-such-picture.jpg"));
    EXPECT_EQ(ui.boardPicture->picture().size(), vorPic.size());
    EXPECT_EQ(ui.boardPicture->picture().pixel(320, 240), vorPic.pixel(320, 240));
}

} // namespace

namespace {
// Without the cached map, start-up builds it behind the splash window, which ends on the last
// tile's text and is hidden before the main window shows.
TEST(MainWindowFirstStart, BuildsTheMapBehindTheSplash) {
    // Uses its own window and game folder because the cached map must be removed before the window
    // starts.
    ensureApplication();
    testsupport::TemporaryGame game;
    ASSERT_TRUE(game.made());
    const QString cache = QDir(game.path()).filePath(QStringLiteral("MyWorld.bmp"));
    // Without MyWorld.bmp, start() has to build the map.
    QFile::remove(cache);

    MainWindow window(game.path());
    window.start();
    ASSERT_NE(window.splash(), nullptr);
    // The last message counts every tile, so the build ran to its end before the splash was
    // hidden.
    EXPECT_EQ(window.splash()->message(),
              QStringLiteral("Reading the tilemap: 204800 out of 204800 tiles!"));
    // The splash object outlives start-up, so its last text can still be read, but it is hidden
    // while the main window is shown.
    EXPECT_FALSE(window.splash()->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QFile::exists(cache));
}
} // namespace
