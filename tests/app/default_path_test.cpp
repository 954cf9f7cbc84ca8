// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a user sees it who never touches the additions, driven with real events: saving
// over a file of the mission's name, a right click on an aircraft cell, letters typed at
// start-up, and the last mission's report over the board.
#include "aircraft_page.h"
#include "announcer.h"
#include "choice_locks.h"
#include "window_fixture.h"

#include "support/files.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUndoStack>

#include <functional>

namespace {

class DefaultPathTest : public ActiveWindowTest {
protected:
    [[nodiscard]] static QString savedata(const QString& name) {
        return QDir(game->path()).filePath(QStringLiteral("Savedata/") + name);
    }
    [[nodiscard]] QString announced() const {
        return window->findChild<Announcer*>()->lastAnnouncement();
    }
    [[nodiscard]] MissionDocument& document() const { return window->document(); }
    [[nodiscard]] bool reportShown() const {
        return ui.fileNameLabel->text() != QStringLiteral("MSN file filename");
    }
    [[nodiscard]] std::vector<ClickLabel*> shownCells() const {
        std::vector<ClickLabel*> shown;
        for (ClickLabel* cell : ui.aircraftCells)
            if (cell->isVisible())
                shown.push_back(cell);
        for (ClickLabel* cell : ui.optionCells)
            if (cell->isVisible())
                shown.push_back(cell);
        return shown;
    }
};

// A mission made in the window replaces the file the user named, without a question: the one
// of the start-up name, and one whose name he typed.
TEST_F(DefaultPathTest, AFreshMissionReplacesTheNamedFileSilently) {
    MissionChoices other;
    other.year = 3;
    for (const QString& name : {QStringLiteral("MyNewMission"), QStringLiteral("LastWeek")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = savedata(name + QStringLiteral(".msn"));
        ASSERT_TRUE(testsupport::writeFile(path, missionBytes(other)));
        ui.missionFileNameEdit->setText(name);
        QTest::mouseClick(ui.saveCommand, Qt::LeftButton);
        EXPECT_TRUE(questions.isEmpty()) << questions.join(u'\n').toStdString();
        EXPECT_EQ(testsupport::readFile(path), missionBytes(document().choices()));
        EXPECT_TRUE(announced().startsWith(QStringLiteral("Saved "))) << announced().toStdString();
    }
}

// A mission opened from another file still asks before it replaces a Savedata file of its name;
// a save that does not happen, cancelled or failed, says so in the save command's tooltip, and a
// cancelled one beside the command and to screen readers as well (a failure has its message).
TEST_F(DefaultPathTest, ASaveThatDoesNotHappenSaysSo) {
    QTemporaryDir downloads;
    MissionChoices outside;
    outside.weather = 2;
    const QString outsidePath = QDir(downloads.path()).filePath(QStringLiteral("Away.msn"));
    ASSERT_TRUE(testsupport::writeFile(outsidePath, missionBytes(outside)));
    MissionChoices kept;
    kept.year = 4;
    ASSERT_TRUE(testsupport::writeFile(savedata(QStringLiteral("Away.msn")), missionBytes(kept)));
    QDir(savedata(QString())).rmdir(QStringLiteral("Blocked.msn"));
    ASSERT_TRUE(QDir(savedata(QString())).mkdir(QStringLiteral("Blocked.msn")));
    QTest::mouseClick(ui.saveCommand, Qt::LeftButton); // an earlier save
    ASSERT_TRUE(ui.saveCommand->toolTip().startsWith(QStringLiteral("Saved ")));
    ASSERT_TRUE(window->openMissionFile(outsidePath));
    window->confirm = [this](const QString& question) {
        questions << question;
        return false;
    };
    QSignalSpy failures(window.get(), &MainWindow::failureShown);

    const struct {
        const char* what;
        QString fileName;
        int questionsAsked; // so far
        int failuresShown;  // so far
        bool told;          // beside the command and announced
    } cases[] = {
        {"cancelled", QStringLiteral("Away"), 1, 0, true},
        {"failed", QStringLiteral("Blocked"), 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.missionFileNameEdit->setText(c.fileName);
        QTest::mouseClick(ui.saveCommand, Qt::LeftButton);
        EXPECT_EQ(questions.size(), c.questionsAsked);
        EXPECT_EQ(failures.count(), c.failuresShown);
        const QString tip = ui.saveCommand->toolTip();
        EXPECT_TRUE(tip.contains(QStringLiteral("not saved"))) << tip.toStdString();
        EXPECT_FALSE(tip.startsWith(QStringLiteral("Saved "))) << tip.toStdString();
        const QString file = c.fileName + QStringLiteral(".msn");
        EXPECT_TRUE(tip.contains(file));
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text().contains(file) &&
                      QToolTip::text().contains(QStringLiteral("not saved")),
                  c.told);
        EXPECT_EQ(announced().contains(file) && announced().contains(QStringLiteral("not saved")),
                  c.told)
            << announced().toStdString();
    }
    EXPECT_EQ(testsupport::readFile(savedata(QStringLiteral("Away.msn"))), missionBytes(kept));
    EXPECT_TRUE(questions[0].contains(QStringLiteral("Away.msn")));
    QDir(savedata(QString())).rmdir(QStringLiteral("Blocked.msn"));
}

// A right click on an aircraft cell moves the slot on and changes nothing shown; a left click
// on it recomputes the cells (the cell of a chosen aircraft then names its slot).
TEST_F(DefaultPathTest, ARightClickOnAnAircraftCellOnlyMovesTheSlotOn) {
    const int mine = document().choices().aircraftType[0];
    ClickLabel* cell = ui.aircraftCells[static_cast<std::size_t>(mine)];
    const struct {
        Qt::MouseButton button;
        bool textKept;
        int slotAfter;
        QString captionAfter;
    } cases[] = {{Qt::LeftButton, false, 1, QStringLiteral("My support aircraft")},
                 {Qt::RightButton, true, 2, QStringLiteral("Enemy primary aircraft")},
                 {Qt::RightButton, true, 3, QStringLiteral("Enemy secondary aircraft")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slotAfter);
        moveOverBoard(2316 * (mine % 4) + 1200, 1338 * (mine / 4) + 600);
        ASSERT_TRUE(cell->isVisible());
        const QString shown = cell->text();
        ASSERT_EQ(shown, document().aircraftName(mine)); // hovered: the plain name
        const MissionChoices before = document().choices();
        QTest::mouseClick(cell, c.button);
        EXPECT_EQ(cell->text() == shown, c.textKept) << cell->text().toStdString();
        EXPECT_EQ(document().choices(), before); // slot 0 chose it again
        EXPECT_EQ(document().state().currentSlot, c.slotAfter);
        EXPECT_EQ(ui.selectionCaptionLabel->text(), c.captionAfter);
    }
}

// The focus starts on the nation shown; letters typed on any nation before a click change
// nothing. Shift+L locks the nation shown and selects none.
TEST_F(DefaultPathTest, LettersTypedAtStartUpChangeNothing) {
    const MissionState start = document().state();
    ASSERT_EQ(document().nation(), 1); // British, from my aircraft
    EXPECT_EQ(QApplication::focusWidget(), ui.nationButtons[1]);
    for (QRadioButton* button : {ui.nationButtons[1], ui.nationButtons[0], ui.nationButtons[2]}) {
        SCOPED_TRACE(button->text().toStdString());
        button->setFocus();
        type(QStringLiteral("hello"));
        type(QStringLiteral("l")); // an odd number of l's
        EXPECT_EQ(document().state(), start);
        EXPECT_EQ(document().nation(), 1);
        EXPECT_TRUE(ui.nationButtons[1]->isChecked());
        EXPECT_TRUE(document().locks().none());
        EXPECT_EQ(document().undoStack()->count(), 0);
    }
    const struct {
        const char* what;
        std::function<void()> gesture;
        bool locked;
    } gestures[] = {
        {"Shift+L on German", [&] { key(Qt::Key_L, Qt::ShiftModifier); }, false},
        {"Shift+click on US",
         [&] { QTest::mouseClick(ui.nationButtons[2], Qt::LeftButton, Qt::ShiftModifier); }, false},
        {"Shift+L on British",
         [&] {
             ui.nationButtons[1]->setFocus();
             key(Qt::Key_L, Qt::ShiftModifier);
         },
         true},
    };
    ui.nationButtons[0]->setFocus();
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.what);
        g.gesture();
        EXPECT_EQ(document().nation(), 1);
        EXPECT_TRUE(ui.nationButtons[1]->isChecked());
        EXPECT_EQ(document().locks().has(ChoiceField::Nation), g.locked);
        EXPECT_EQ(document().state(), start);
    }
}

} // namespace

namespace {

// The report takes no focus: typing goes on where it was. Esc closes it wherever the focus is,
// on either page, and so does the next click on "Mission description".
TEST_F(DefaultPathTest, TheReportClosesByEscFromAnywhere) {
    QTest::mouseClick(ui.descriptionEdit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), ui.descriptionEdit);
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    ASSERT_TRUE(reportShown());
    EXPECT_EQ(QApplication::focusWidget(), ui.descriptionEdit);
    EXPECT_TRUE(announced().startsWith(QStringLiteral("THE RESULTS OF THE LAST MISSION\n")));
    type(QStringLiteral(" at dawn"));
    EXPECT_EQ(ui.descriptionEdit->text(), QStringLiteral("New Mission at dawn"));
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    EXPECT_FALSE(reportShown()) << "the next click on Mission description closes it";

    const struct {
        const char* where;
        std::function<void()> go;
    } places[] = {
        {"the description box", [&] { QTest::mouseClick(ui.descriptionEdit, Qt::LeftButton); }},
        {"the nation", [&] { ui.nationButtons[1]->setFocus(); }},
        {"the board", [&] { ui.boardPicture->setFocus(); }},
        {"the file name box", [&] { QTest::mouseClick(ui.missionFileNameEdit, Qt::LeftButton); }},
        {"the map page's search box",
         [&] {
             key(Qt::Key_T, Qt::AltModifier);
             QTest::mouseClick(ui.targetSearchEdit, Qt::LeftButton);
         }},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.where);
        window->showAircraftPage();
        QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
        ASSERT_TRUE(reportShown());
        p.go();
        QWidget* focus = QApplication::focusWidget();
        const MissionState before = document().state();
        key(Qt::Key_Escape);
        EXPECT_FALSE(reportShown());
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(document().state(), before) << "Esc changed a choice";
    }
}

// Over the board the report takes the part away from the cell shown, whole: no cell's text is
// drawn under or over it. It steps aside while every aircraft shows.
TEST_F(DefaultPathTest, TheReportNeverMeetsABoardCell) {
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    ASSERT_TRUE(reportShown());
    QLabel* report = ui.fileNameLabel;
    for (int i = 0; i < 32 + 11; ++i) {
        SCOPED_TRACE(i);
        const bool option = i >= 32;
        moveOverBoard(option ? 4 * 2316 + 1000 : 2316 * (i % 4) + 1200,
                      option ? 973 * (i - 32) + 400 : 1338 * (i / 4) + 600);
        const std::vector<ClickLabel*> shown = shownCells();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(report->isVisible());
        EXPECT_FALSE(report->geometry().intersects(shown[0]->geometry()));
        EXPECT_TRUE(ui.boardPicture->geometry().contains(report->geometry()));
        EXPECT_GE(report->height(), report->heightForWidth(report->width()));
    }
    moveOverBoard(1200, 600);
    ClickLabel* cell = ui.aircraftCells[0];
    QTest::mousePress(cell, Qt::MiddleButton);
    EXPECT_EQ(shownCells().size(), 32u);
    EXPECT_FALSE(report->isVisible());
    QTest::mouseRelease(cell, Qt::MiddleButton);
    EXPECT_TRUE(report->isVisible());
    EXPECT_TRUE(reportShown());
}

} // namespace
