// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of the war on the map page: painting on the map, what the checks and the hover take
// from it, the settings that keep it, and export and import.
#include "main_window.h"
#include "map_page.h"
#include "map_page_fixture.h"
#include "theatre_tool.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

class TheatreToolTest : public MapPageTest {
protected:
    void SetUp() override {
        MapPageTest::SetUp();
        tool = ui.mapPage->theatreTool();
    }
    // Nothing painted stays behind for the other tests of the shared game folder.
    void TearDown() override {
        EXPECT_EQ(UserSettings().saveTheatre(game->path(), QString()), QString());
        MapPageTest::TearDown();
    }
    [[nodiscard]] int record(const char* name) const {
        return int(window->document().targetNames().indexOf(QString::fromUtf8(name)));
    }
    [[nodiscard]] WarSide checkedSide(int record, int year) const {
        const auto& sides = window->document().tables().targetSides;
        return std::size_t(record) < sides.size() ? sides[std::size_t(record)][std::size_t(year)]
                                                  : WarSide(9);
    }
    void choose(const char* objectName) {
        tool->findChild<QRadioButton*>(QString::fromLatin1(objectName))->setChecked(true);
    }
    void click(QPointF at) {
        button(QEvent::MouseButtonPress, at, Qt::LeftButton);
        button(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    TheatreTool* tool = nullptr;
};

TEST_F(TheatreToolTest, PaintingA1944FrontReachesTheChecksTheHoverAndTheNextStart) {
    const int caen = record("Caen-Carpiquet Airfield");
    const int manston = record("Manston Airfield");
    ASSERT_GE(caen, 0);
    ASSERT_GE(manston, 0);
    for (int year = 0; year < WarYearCount; ++year) {
        EXPECT_EQ(checkedSide(caen, year), WarSide::German) << year;
        EXPECT_EQ(checkedSide(manston, year), WarSide::Allied) << year;
    }
    // Without the tool the hover names the target as it always did.
    move(pixelOf(caen));
    const QString plain = ui.hoverNameLabel->text();
    EXPECT_TRUE(plain.startsWith(QStringLiteral("Caen-Carpiquet Airfield"))) << plain.toStdString();

    const MissionChoices picked = window->document().choices();
    tool->openAction()->trigger();
    ASSERT_TRUE(tool->isVisible());
    tool->setYear(2);
    choose("theatreAlliedButton");
    click(pixelOf(caen)); // a brush: paints, picks nothing
    EXPECT_EQ(window->document().choices(), picked);
    const WarSide expected[] = {WarSide::German, WarSide::German, WarSide::Allied, WarSide::German};
    for (int year = 0; year < WarYearCount; ++year)
        EXPECT_EQ(checkedSide(caen, year), expected[year]) << year;
    move(pixelOf(caen));
    EXPECT_EQ(ui.hoverNameLabel->text(), QStringLiteral("%1 (Allied in 1944)").arg(plain));

    // A whole land mass: England German in 1940.
    tool->setYear(0);
    choose("theatreGermanButton");
    choose("theatreLandMassButton");
    click(pixelOf(manston));
    EXPECT_EQ(checkedSide(manston, 0), WarSide::German);
    EXPECT_EQ(checkedSide(record("Biggin Hill Airfield"), 0), WarSide::German);
    EXPECT_EQ(checkedSide(manston, 1), WarSide::Allied);

    // Closed, the hover is plain again; the next start reads the sides from the settings.
    tool->hide();
    move(pixelOf(caen));
    EXPECT_EQ(ui.hoverNameLabel->text(), plain);
    MainWindow next(game->path());
    next.start();
    const auto& sides = next.document().tables().targetSides;
    ASSERT_GT(sides.size(), std::size_t(std::max(caen, manston)));
    EXPECT_EQ(sides[std::size_t(caen)][2], WarSide::Allied);
    EXPECT_EQ(sides[std::size_t(manston)][0], WarSide::German);
    EXPECT_EQ(sides[std::size_t(caen)][3], WarSide::German);
}

// The map looks as it always did until the sides are asked for; then they are tinted over the
// land, and the sea stays as it was.
TEST_F(TheatreToolTest, SidesAreTintedOnlyWhileTheToolIsOpenOrShowSidesIsOn) {
    const QImage plain = view->grab().toImage();
    const QPoint land = pixelOf(record("Biggin Hill Airfield")).toPoint();
    const QPoint sea(3, 3);
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "tool open" : "show sides");
        if (open)
            tool->openAction()->trigger();
        else
            tool->showSidesAction()->setChecked(true);
        const QImage tinted = view->grab().toImage();
        EXPECT_NE(tinted.pixel(land), plain.pixel(land));
        EXPECT_EQ(tinted.pixel(sea), plain.pixel(sea));
        tool->hide();
        tool->showSidesAction()->setChecked(false);
        EXPECT_EQ(view->grab().toImage(), plain);
    }
}

// The tool's choices and the page's pick role are separate choices, though they share the page.
TEST_F(TheatreToolTest, ThePickRoleButtonsAndTheToolsChoicesStayApart) {
    const auto checked = [this](const char* name) {
        return tool->findChild<QRadioButton*>(QString::fromLatin1(name))->isChecked();
    };
    ASSERT_TRUE(ui.pickRoleButtons[1]->isChecked());
    ui.pickRoleButtons[0]->click();
    window->document().undoStack()->undo(); // the page checks the home base role again
    EXPECT_TRUE(ui.pickRoleButtons[1]->isChecked());
    EXPECT_FALSE(ui.pickRoleButtons[0]->isChecked());
    EXPECT_TRUE(checked("theatreGermanButton"));
    choose("theatreAlliedButton");
    EXPECT_FALSE(checked("theatreGermanButton"));
    EXPECT_TRUE(ui.pickRoleButtons[1]->isChecked());
}

TEST_F(TheatreToolTest, ExportThenImportRestoresTheSidesAndDamagedFilesAreRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("front.txt"));
    const int caen = record("Caen-Carpiquet Airfield");
    tool->openAction()->trigger();
    tool->setYear(2);
    choose("theatreAlliedButton");
    click(pixelOf(caen));
    tool->chooseFile = [&](bool) { return file; };
    tool->exportSides();
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readLine().startsWith("sortie-maker theatre 1"));

    // Cleared, the year has the land masses' own sides again and nothing painted is kept.
    tool->findChild<QPushButton*>(QStringLiteral("theatreClearButton"))->click();
    EXPECT_EQ(checkedSide(caen, 2), WarSide::German);
    EXPECT_EQ(UserSettings().theatre(game->path()), QString());
    QSignalSpy failures(window.get(), &MainWindow::failureShown);
    const QByteArray damaged[] = {"", "sortie-maker theatre 1\n1944 12q\n", "\xff\xfe"};
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    for (const QByteArray& bytes : damaged) {
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        tool->chooseFile = [&](bool) { return bad; };
        tool->importSides();
        EXPECT_EQ(checkedSide(caen, 2), WarSide::German) << bytes.toStdString();
    }
    EXPECT_EQ(failures.size(), 3);
    EXPECT_EQ(UserSettings().theatre(game->path()), QString()) << "nothing kept on a refusal";

    tool->chooseFile = [&](bool) { return dir.filePath(QStringLiteral("no-such-file.txt")); };
    tool->importSides();
    EXPECT_EQ(failures.size(), 4);
    tool->chooseFile = [&](bool) { return file; };
    tool->importSides();
    EXPECT_EQ(checkedSide(caen, 2), WarSide::Allied);
    EXPECT_NE(UserSettings().theatre(game->path()), QString());
}

} // namespace
