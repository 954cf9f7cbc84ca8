// The main window, offscreen, driven with mouse and key events at the window design's positions.
#include "click_label.h"
#include "demo_game.h"
#include "form1.h"
#include "map_view.h"
#include "mission_record.h"
#include "picture_area.h"
#include "splash_window.h"
#include "target_overlay.h"
#include "world_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// QApplication keeps references to argc and argv, so both live at namespace scope and outlive the
// application object, which no test ever deletes.
int argc = 1;
char appName[] = "form1_test";
char* argv[] = {appName, nullptr};

class Form1Test : public ::testing::Test {
protected:
    // Runs once for the suite: the application is made only if no earlier suite made one, and the
    // demo game is written once into a temporary folder that every test shares, so a file one test
    // saves is still there for the next.
    static void SetUpTestSuite() {
        if (!QApplication::instance())
            new QApplication(argc, argv);
        game = new QTemporaryDir;
        ASSERT_TRUE(demo::writeDemoGame(game->path()));
    }
    // Deleting the QTemporaryDir removes the demo game folder and everything the tests saved in
    // it.
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }
    // Each test gets a fresh window over the shared folder, and Form_Load runs before any check,
    // so the window is already shown and its record already filled.
    void SetUp() override {
        form = std::make_unique<Form1>(game->path());
        form->Form_Load();
    }

    // Design units of the picture area to a point of the widget (15 units a pixel).
    static QPoint at(double x, double y) { return {qRound(x / 15), qRound(y / 15)}; }

    // A pointer movement over the picture area, as the window system delivers it.
    void moveOverBoard(double x, double y) {
        // at() rounds to whole pixels, so a design position is off by up to 7.5 units; for example
        // (2400, 1400) becomes pixel (160, 93).
        const QPointF p = at(x, y);
        QMouseEvent move(QEvent::MouseMove, p, form->Image2->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->Image2, &move);
    }

    // Aircraft cells are reported as 0–31 and option rows as 100 plus their row, so both kinds fit
    // in one ascending list without clashing.
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        for (int i = 0; i < 32; ++i)
            if (form->Label18[static_cast<std::size_t>(i)]->isVisible())
                shown.push_back(i);
        for (int k = 0; k < 11; ++k)
            if (form->Label21[static_cast<std::size_t>(k)]->isVisible())
                shown.push_back(100 + k);
        return shown;
    }

    static QTemporaryDir* game;
    std::unique_ptr<Form1> form;
};
QTemporaryDir* Form1Test::game = nullptr;

// The board's extent in design units; at 15 units a pixel these are 772 by 714 pixels.
constexpr double W = 11580, H = 10710;

TEST_F(Form1Test, StartsOnTheAircraftPageWithTheDefaultRecord) {
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->Frame2->isVisible());
    EXPECT_FALSE(form->Frame4->isVisible());
    EXPECT_TRUE(form->splash() == nullptr || !form->splash()->isVisible());
    EXPECT_TRUE(shownCells().empty());
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("QEX") + QString(85, ' ') + QStringLiteral("Qex Sortie Maker"));
    EXPECT_EQ(form->size(), QSize(1006, 772));
    EXPECT_TRUE(form->PNat[1]->isChecked()); // aircraft 9 is British
    // Offsets as the other tests bear them out: 10 drops to 0 with Groundstart, 357 holds my
    // aircraft (9 here), and 289 and 301 hold the low bytes of the target and home base indices.
    const MissionRecord& r = form->record();
    EXPECT_EQ(r.at(5), 101);
    EXPECT_EQ(r.at(10), 128);
    EXPECT_EQ(r.at(289), 127);
    EXPECT_EQ(r.at(301), 95);
    EXPECT_EQ(r.at(357), 9);
    EXPECT_TRUE(form->summary().startsWith(
        QStringLiteral("My aircraft: ") + form->aircraftList()[9] + QLatin1Char('\r')));
}

TEST_F(Form1Test, HoverEdgesOfTheBoard) {
    // With the cell pitch used below (2316 by 1338 units, four columns), x 2400 falls in column 1
    // and y 1400 in row 1, so 1 * 4 + 1 gives cell 5.
    moveOverBoard(2400, 1400);
    EXPECT_EQ(shownCells(), std::vector<int>{5});
    EXPECT_EQ(form->Label18[5]->text(), form->aircraftList()[5]);
    EXPECT_EQ(form->Label20->text(), QStringLiteral("My Aircraft"));

    // Called directly in design units, not pixels. A point 5 units from the right edge leaves the
    // shown cell alone, while the cases below, 100 or 199 units from an edge, hide every cell.
    form->Image2_MouseMove(0, W - 5, 1400); // the right-edge strip changes nothing
    EXPECT_EQ(shownCells(), std::vector<int>{5});

    struct Case {
        double x, y;
    };
    for (const Case c : {Case{W - 100, 1400}, Case{199, 1400}, Case{2400, 199}, Case{2400, H - 199}}) {
        // Cell 5 is shown again before each case, so an empty result can only come from that
        // case's own position.
        moveOverBoard(2400, 1400);
        form->Image2_MouseMove(0, c.x, c.y);
        EXPECT_TRUE(shownCells().empty()) << c.x << ", " << c.y;
    }

    // x 9300 lies past the four aircraft columns (4 * 2316 = 9264), and y 10500 / 973 rounds down
    // to option row 10, the last.
    moveOverBoard(9300, 10500);
    EXPECT_EQ(shownCells(), std::vector<int>{110});
    EXPECT_TRUE(form->Label21[10]->text().startsWith(QStringLiteral("AAA\nRandom")));
    EXPECT_EQ(form->boardState().OptionRow, 10);
    EXPECT_FALSE(form->Label20->isVisible());
}

TEST_F(Form1Test, ClicksStepTheOptionRows) {
    // Before any hover the remembered row is the number of planes.
    QTest::mouseClick(form->Image2, Qt::LeftButton, {}, at(200, 9000));
    EXPECT_EQ(form->choices().aircraftCount, 5);
    EXPECT_EQ(form->record().at(293), 5);

    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(form->Image2, Qt::LeftButton, {}, at(200, 9000));
    EXPECT_EQ(form->choices().aircraftCount, 12);
    QTest::mouseClick(form->Image2, Qt::LeftButton, {}, at(200, 9000));
    EXPECT_EQ(form->choices().aircraftCount, 1);
    QTest::mouseClick(form->Image2, Qt::RightButton, {}, at(200, 9000));
    EXPECT_EQ(form->choices().aircraftCount, 12);

    // The weather row, clicked on its shown cell.
    moveOverBoard(10000, 973 * 3 + 400);
    ClickLabel* weather = form->Label21[3];
    ASSERT_TRUE(weather->isVisible());
    const QStringList captions = {"Clear", "Broken clouds", "Heavy cloud", "Overcast", "Random"};
    // The caption and byte 281 are out of step by one: Clear is written as 1, and Random, the
    // fifth caption, as 0.
    for (int i = 0; i < captions.size(); ++i) {
        QTest::mouseClick(weather, Qt::LeftButton);
        EXPECT_EQ(weather->text(), QStringLiteral("Weather\n") + captions[i]);
        EXPECT_EQ(form->record().at(281), (i + 1) % 5);
    }
}

TEST_F(Form1Test, AircraftCellsFillTheSlots) {
    // Aims at a cell's inner point: column cell % 4, row cell / 4, plus (1200, 600). For cell 25
    // that is (3516, 8628).
    const auto leftClickCell = [&](int cell) {
        moveOverBoard(2316 * (cell % 4) + 1200, 1338 * (cell / 4) + 600);
        ClickLabel* label = form->Label18[static_cast<std::size_t>(cell)];
        ASSERT_TRUE(label->isVisible()) << cell;
        QTest::mouseClick(label, Qt::LeftButton);
    };
    // Each left click fills the current slot and moves on, so four clicks fill slots 0–3 and wrap
    // back to slot 0. Byte 357 takes slot 0 and byte 305 slot 1.
    for (int cell : {3, 20, 25, 8})
        leftClickCell(cell);
    EXPECT_EQ(form->choices().aircraftType, (std::array<int, 4>{3, 20, 25, 8}));
    EXPECT_TRUE(form->PNat[2]->isChecked()); // US
    EXPECT_EQ(form->boardState().currentSlot, 0);
    EXPECT_EQ(form->record().at(357), 3);
    EXPECT_EQ(form->record().at(305), 20);

    // Cell 31 is not accepted as my aircraft. Slot 0 keeps 3, yet the slot still advances.
    leftClickCell(31); // refused for my aircraft, but the slot moves on
    EXPECT_EQ(form->choices().aircraftType[0], 3);
    EXPECT_EQ(form->boardState().currentSlot, 1);
    moveOverBoard(1200, 600);
    QTest::mouseClick(form->Label18[0], Qt::RightButton); // slot 1 -> 2, no assignment
    EXPECT_EQ(form->choices().aircraftType[1], 20);
    leftClickCell(31);
    EXPECT_EQ(form->choices().aircraftType[2], 31);
    EXPECT_EQ(form->record().at(321), 255);
}

TEST_F(Form1Test, RightClicksAdvanceWithoutRecomputing) {
    moveOverBoard(1200, 600);
    form->Check1->blockSignals(true); // a change the record does not know of yet
    form->Check1->setChecked(true);
    form->Check1->blockSignals(false);
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseClick(form->Label18[0], Qt::RightButton);
        EXPECT_EQ(form->boardState().currentSlot, i % 4);
        EXPECT_EQ(form->record().at(10), 128) << "recomputed on a right click";
    }
}

TEST_F(Form1Test, MiddleButtonRevealsAllCells) {
    moveOverBoard(1200, 600);
    // Only the 32 aircraft cells appear while the button is held, and cell 9 is marked as the
    // default my plane.
    QTest::mousePress(form->Label18[0], Qt::MiddleButton);
    EXPECT_EQ(shownCells().size(), 32u);
    EXPECT_TRUE(form->Label18[9]->text().contains(QStringLiteral("My plane")));
    QTest::mouseRelease(form->Label18[0], Qt::MiddleButton);
    EXPECT_TRUE(shownCells().empty());
}

TEST_F(Form1Test, GroundstartDescriptionAndSaving) {
    form->Check1->click();
    EXPECT_EQ(form->record().at(10), 0);
    EXPECT_TRUE(form->summary().endsWith(QStringLiteral("Ground start\r")));

    form->Text2->selectAll();
    QTest::keyClicks(form->Text2, QStringLiteral("Raid "));
    // selectAll makes the typing replace the text. The description starts at byte 13, so "Raid "
    // fills bytes 13–17 and the euro sign lands on byte 18.
    form->Text2->insert(QStringLiteral("€"));
    EXPECT_EQ(form->record().at(13), 'R');
    EXPECT_EQ(form->record().at(18), 0x80); // the euro sign in the game's code page
    // A character the code page lacks is rejected, and the text is left as it was.
    form->Text2->insert(QString(QChar(0x4E2D))); // not in the code page: refused
    EXPECT_EQ(form->Text2->text(), QStringLiteral("Raid €"));

    form->Text3->selectAll();
    QTest::keyClicks(form->Text3, QStringLiteral("WindowSave"));
    // Clicking Label27 writes Savedata/<Text3>.msn, and the file's bytes must equal the record
    // exactly.
    QTest::mouseClick(form->Label27, Qt::LeftButton);
    QFile file(QDir(game->path()).filePath(QStringLiteral("Savedata/WindowSave.msn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), form->record().toBytes());
}

TEST_F(Form1Test, SaveFailureKeepsEveryChoice) {
    QSignalSpy failures(form.get(), &Form1::failureShown);
    // A name that climbs out of Savedata must raise exactly one failureShown. Nothing may be
    // written one level up, the window stays open and the name is kept.
    form->Text3->setText(QStringLiteral("../escape"));
    QTest::mouseClick(form->Label27, Qt::LeftButton);
    ASSERT_EQ(failures.count(), 1);
    EXPECT_FALSE(QFile::exists(QDir(game->path()).filePath(QStringLiteral("escape.msn"))));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->choices().fileName, QStringLiteral("../escape"));
}

TEST_F(Form1Test, MapHoverAndPicking) {
    QTest::mouseClick(form->Label12, Qt::LeftButton);
    EXPECT_TRUE(form->Frame4->isVisible());
    const TargetTable& targets = form->targets();
    ASSERT_GT(targets.size(), 128u);

    // Point at targets until one names an airfield.
    int airfield = -1;
    // Points at each target's own coordinates in turn until the status label reports an airbase.
    for (const TargetRecord& t : targets) {
        form->Picture1_MouseMove(t.x(), t.y());
        if (form->Label8->text() == QStringLiteral("Valid Airbase")) {
            airfield = form->currentTarget();
            break;
        }
    }
    ASSERT_GE(airfield, 0);
    const QString name = targets[static_cast<std::size_t>(airfield)].name;
    EXPECT_EQ(form->Label6->text(), name + QStringLiteral(" (Airfield)"));
    EXPECT_EQ(form->Label10->text(), form->Label6->text());

    // Off every target: the names go, "Valid Airbase" stays, and a click still takes the
    // target named last.
    form->Picture1_MouseMove(MapLeft + 1, MapTop + 1);
    EXPECT_TRUE(form->Label6->text().isEmpty());
    EXPECT_TRUE(form->Label10->text().isEmpty());
    EXPECT_EQ(form->Label8->text(), QStringLiteral("Valid Airbase"));

    // Each map click assigns the role that is checked, then flips the check to the other role, so
    // two clicks set the target and then the home base.
    form->Targo[0]->click(); // "My Mission Target"
    form->Picture1_Click();
    EXPECT_EQ(form->choices().targetIndex, airfield);
    EXPECT_EQ(form->Label2[0]->text(), name);
    EXPECT_TRUE(form->Targo[1]->isChecked());
    form->Picture1_Click();
    EXPECT_EQ(form->choices().homeBaseIndex, airfield);
    EXPECT_EQ(form->Label2[1]->text(), name + QStringLiteral(" (Airfield)"));
    EXPECT_TRUE(form->Targo[0]->isChecked());
    // Indices are stored low byte first; index 300, for example, would give 44 and 1.
    EXPECT_EQ(form->record().at(289), airfield % 256);
    EXPECT_EQ(form->record().at(290), airfield / 256);
    EXPECT_EQ(form->record().at(301), airfield % 256);
    EXPECT_EQ(form->record().at(302), airfield / 256);
    EXPECT_TRUE(form->summary().contains(QStringLiteral("My home base: ") + name +
                                         QStringLiteral(" (Airfield)\r")));
}

TEST_F(Form1Test, ReportReplacesTheLabelAndHidesTheCells) {
    moveOverBoard(2400, 1400);
    // A second click must not append a second report, and clicking Label22 puts its file name
    // caption back.
    QTest::mouseClick(form->Label23, Qt::LeftButton);
    EXPECT_TRUE(form->report().startsWith(QStringLiteral("THE RESULTS OF THE LAST MISSION\r\r")));
    EXPECT_TRUE(shownCells().empty());
    QTest::mouseClick(form->Label23, Qt::LeftButton);
    EXPECT_EQ(form->report().count(QStringLiteral("THE RESULTS")), 1);
    QTest::mouseClick(form->Label22, Qt::LeftButton); // clicked away: the file name's label again
    EXPECT_EQ(form->Label22->text(), QStringLiteral("MSN file filename"));
}

TEST_F(Form1Test, MissingPictureShowsTheFallback) {
    QImage vorPic(QDir(game->path()).filePath(QStringLiteral("QEX/VorPic")));
    ASSERT_FALSE(vorPic.isNull());
    // A missing file falls back to QEX/VorPic, compared by size and by one pixel.
    form->PicShow(QStringLiteral("no-such-picture.jpg"));
    EXPECT_EQ(form->Image2->picture().size(), vorPic.size());
    EXPECT_EQ(form->Image2->picture().pixel(320, 240), vorPic.pixel(320, 240));
}

} // namespace

namespace {
// Without the cached map, start-up builds it behind the splash window, which ends on the last
// tile's text and is hidden before the main window shows.
TEST(Form1FirstStart, BuildsTheMapBehindTheSplash) {
    // There is no fixture here, so the application is made if no other suite has made one.
    if (!QApplication::instance())
        new QApplication(argc, argv);
    QTemporaryDir game;
    ASSERT_TRUE(demo::writeDemoGame(game.path()));
    const QString cache = QDir(game.path()).filePath(QStringLiteral("MyWorld.bmp"));
    // Removing the cached map forces start-up to rebuild it. The splash's last message reports the
    // full tile count, and the cache file exists afterwards.
    QFile::remove(cache);

    Form1 form(game.path());
    form.Form_Load();
    ASSERT_NE(form.splash(), nullptr);
    EXPECT_EQ(form.splash()->message(),
              QStringLiteral("Reading the tilemap: 204800 out of 204800 tiles!"));
    EXPECT_FALSE(form.splash()->isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QFile::exists(cache));
}
} // namespace
