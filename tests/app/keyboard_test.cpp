// SPDX-License-Identifier: GPL-3.0-or-later
// The window without a mouse: a whole mission built with keys, the names screen readers read,
// and the board's geometry at any device pixel ratio.
#include "window_fixture.h"

#include "announcer.h"
#include "click_label.h"
#include "map_view.h"
#include "picture_area.h"
#include "qt_print.h"
#include "support/wait_until.h"
#include "target_search.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

class KeyboardTest : public ActiveWindowTest {
protected:
    // The board's focus moved to `target` with Home, End and the arrow keys.
    void focusBoardCell(BoardFocus target) {
        ASSERT_EQ(QApplication::focusWidget(), ui.boardPicture);
        if (target.option) {
            key(Qt::Key_End);
            for (int k = OptionRowCount - 1; k > target.index; --k)
                key(Qt::Key_Up);
        } else {
            key(Qt::Key_Home);
            for (int c = 0; c < target.index % 4; ++c)
                key(Qt::Key_Right);
            for (int r = 0; r < target.index / 4; ++r)
                key(Qt::Key_Down);
        }
        ASSERT_EQ(ui.aircraftPage->boardFocusCell(), target);
    }

    static QString accessibleText(QObject* object, QAccessible::Text which) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(which) : QStringLiteral("(no interface)");
    }
};

TEST_F(KeyboardTest, BuildsAWholeMissionWithKeysOnly) {
    MissionChoices expected;
    key(Qt::Key_Tab, Qt::ShiftModifier); // the window opens on the nation; the board is before it
    tabTo(ui.boardPicture);

    // The four slots, the last one after a Backspace that only moves on.
    const std::array<int, 4> aircraft = {5, 12, 17, 31};
    for (int slot = 0; slot < 3; ++slot) {
        focusBoardCell({false, aircraft[static_cast<std::size_t>(slot)]});
        EXPECT_EQ(ui.selectionCaptionLabel->text(), slotCaption(slot));
        key(Qt::Key_Return);
    }
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace); // back round to the last slot
    EXPECT_EQ(ui.aircraftPage->boardState().currentSlot, 2);
    key(Qt::Key_Backspace);
    focusBoardCell({false, aircraft[3]});
    key(Qt::Key_Space);
    expected.aircraftType = aircraft;
    EXPECT_TRUE(ui.nationButtons[2]->isChecked()); // aircraft 5 flies for the US

    // The number of planes: two up, one down.
    focusBoardCell({true, 0});
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Backspace);
    expected.aircraftCount = 5;
    EXPECT_TRUE(ui.optionCells[0]->isVisible());
    EXPECT_EQ(ui.optionCells[0]->text(), QStringLiteral("Number of planes\n5"));

    // All ten options, each stepped one to three times.
    for (int row = 1; row < OptionRowCount; ++row) {
        focusBoardCell({true, row});
        const int presses = row % 3 + 1;
        for (int i = 0; i < presses; ++i)
            key(i % 2 ? Qt::Key_Space : Qt::Key_Return);
        const OptionGroup& group = optionGroup(*optionRowGroup(row));
        int& value = expected.*(group.field);
        value = (value + presses) % static_cast<int>(group.captions.size());
    }

    // Holding M shows every aircraft; letting go hides them again but the focus cell.
    focusBoardCell({false, 9});
    QTest::keyPress(ui.boardPicture, Qt::Key_M);
    for (ClickLabel* cell : ui.aircraftCells)
        EXPECT_TRUE(cell->isVisible());
    QTest::keyRelease(ui.boardPicture, Qt::Key_M);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(ui.aircraftCells[static_cast<std::size_t>(i)]->isVisible(), i == 9) << i;

    tabTo(ui.groundStartCheck);
    key(Qt::Key_Space);
    expected.groundStart = true;
    tabTo(ui.descriptionEdit);
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Dawn raid"));
    expected.description = QStringLiteral("Dawn raid");
    tabTo(ui.missionFileNameEdit);
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("KeyRaid"));
    expected.fileName = QStringLiteral("KeyRaid");

    // Target and home base on the map page: the role in the pick row, the name through the
    // search (Ctrl+F), then back to the aircraft page.
    std::vector<int> unique; // targets found by their own name alone
    const TargetTable& targets = ui.mapPage->targets();
    for (std::size_t r = 0; r < targets.size() && unique.size() < 2; ++r) {
        const QString query = targets[r].name.toLower();
        if (!query.isEmpty() && searchTargets(targets, query).size() == 1)
            unique.push_back(static_cast<int>(r));
    }
    ASSERT_EQ(unique.size(), 2u);
    key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(ui.mapPage->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui.mapView);
    tabTo(ui.pickRoleButtons[0]);
    key(Qt::Key_Space); // "My Mission Target"
    for (const int record : unique) {
        key(Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), ui.targetSearchEdit);
        type(targets[static_cast<std::size_t>(record)].name.toLower());
        QTest::keyClick(ui.targetSearchEdit, Qt::Key_Return);
        EXPECT_EQ(accessibleText(ui.mapView, QAccessible::Description),
                  targets[static_cast<std::size_t>(record)].name);
    }
    expected.targetIndex = unique[0];
    expected.homeBaseIndex = unique[1];
    tabTo(ui.airfieldsOnlyCheck);
    key(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(ui.aircraftPage->isVisible());

    EXPECT_EQ(window->document().choices(), expected);
    key(Qt::Key_M, Qt::AltModifier); // "Make *.msn mission"
    QFile file(QDir(game->path()).filePath(QStringLiteral("Savedata/KeyRaid.msn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), missionBytes(expected));
}

TEST_F(KeyboardTest, TheFocusCellShowsWhatTheRestingPointerShows) {
    tabTo(ui.boardPicture);
    for (int row = 0; row < OptionRowCount; ++row) {
        focusBoardCell({true, row});
        const QString keyText = ui.optionCells[static_cast<std::size_t>(row)]->text();
        const QString keyCaption = ui.selectionCaptionLabel->text();
        const QImage keyPicture = ui.boardPicture->picture();
        ui.aircraftPage->onBoardPointerMoved(0, 200, 200); // off every cell
        const QPointF centre =
            boardFocusCentre(BoardGeometry::fromSize(BoardWidth, BoardHeight), {true, row});
        ui.aircraftPage->onBoardPointerMoved(0, centre.x(), centre.y());
        EXPECT_EQ(ui.optionCells[static_cast<std::size_t>(row)]->text(), keyText);
        EXPECT_EQ(ui.selectionCaptionLabel->text(), keyCaption);
        EXPECT_EQ(ui.boardPicture->picture().cacheKey(), keyPicture.cacheKey()) << row;
    }
}

// Pixels of the focus cell's outline in a picture of the board.
int pixelsOf(QWidget* widget, QRgb colour) {
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

// The focus outline, yellow inside black so that it stands out from any picture, shows only
// while the board or the map has the keyboard focus.
TEST_F(KeyboardTest, TheBoardAndTheMapShowTheirFocus) {
    const QRgb yellow = qRgb(255, 255, 0), black = qRgb(0, 0, 0);
    const struct {
        QWidget* widget;
        int minimum; // pixels of each colour in the outline
    } cases[] = {{ui.boardPicture, 200}, {ui.mapView, 2000}};
    for (const auto& c : cases) {
        if (c.widget == ui.mapView) {
            key(Qt::Key_T, Qt::AltModifier); // the map takes the focus with its page, unseen
            ASSERT_EQ(QApplication::focusWidget(), ui.mapView);
            EXPECT_EQ(pixelsOf(c.widget, yellow), 0);
            key(Qt::Key_Tab); // and shows it once Tab comes back to it
        }
        tabTo(c.widget);
        const int yellowFocused = pixelsOf(c.widget, yellow);
        const int blackFocused = pixelsOf(c.widget, black);
        key(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), c.widget);
        EXPECT_GT(yellowFocused - pixelsOf(c.widget, yellow), c.minimum);
        EXPECT_GT(blackFocused - pixelsOf(c.widget, black), c.minimum);
    }
}

TEST_F(KeyboardTest, ControlsHaveAccessibleNames) {
    // The board is a list of its cells: the aircraft cells, then the option rows.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(ui.boardPicture);
    ASSERT_EQ(board->role(), QAccessible::List);
    ASSERT_EQ(board->childCount(), 43);
    const auto cell = [board](int index) { return board->child(index); };
    const auto cellName = [&](int index) { return cell(index)->text(QAccessible::Name); };
    const QStringList& names = window->document().aircraftNames();
    EXPECT_EQ(cellName(9), "aircraft cell, " + names[9] + ", chosen as my aircraft");
    EXPECT_EQ(cellName(0), "aircraft cell, " + names[0]);
    EXPECT_EQ(cellName(32), QStringLiteral("option row, Number of planes, 4"));
    EXPECT_TRUE(cell(9)->state().selected);
    EXPECT_FALSE(cell(0)->state().selected);
    EXPECT_EQ(cell(40)->role(), QAccessible::ListItem);
    EXPECT_EQ(board->indexOfChild(cell(40)), 40);
    EXPECT_EQ(board->childAt(cell(40)->rect().center().x(), cell(40)->rect().center().y()),
              cell(40));

    // The names follow the choices, and the focus cell is the focused child.
    tabTo(ui.boardPicture);
    EXPECT_TRUE(cell(0)->state().focused);
    key(Qt::Key_Return); // aircraft 0 for my aircraft
    EXPECT_EQ(cellName(0), "aircraft cell, " + names[0] + ", chosen as my aircraft");
    EXPECT_TRUE(cell(0)->state().selected);
    key(Qt::Key_End);
    EXPECT_EQ(board->focusChild(), cell(42));
    EXPECT_FALSE(cell(0)->state().focused);
    key(Qt::Key_Return);
    EXPECT_EQ(cellName(42),
              QStringLiteral("option row, AAA, ") +
                  selectedCaption(window->document().choices(), OptionGroupId::AntiAircraft));
    EXPECT_TRUE(accessibleText(ui.boardPicture, QAccessible::Description).contains("Enter"));

    // A cell's press action is its click; the right click moves the slot on.
    QAccessibleActionInterface* actions = cell(5)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->document().choices().aircraftType[1], 5); // my support aircraft
    EXPECT_EQ(ui.aircraftPage->boardFocusCell(), (BoardFocus{false, 5}));
    const int slot = ui.aircraftPage->boardState().currentSlot;
    actions->doAction(QStringLiteral("Right click"));
    EXPECT_EQ(ui.aircraftPage->boardState().currentSlot, (slot + 1) % 4);

    const struct {
        QWidget* control;
        QString name;
    } controls[] = {
        {ui.descriptionEdit, "Mission description text"},
        {ui.missionFileNameEdit, "Mission file name"},
        {ui.groundStartCheck, "Groundstart"},
        {ui.nationButtons[0], "German"},
        {ui.mapView, "World map"},
        {ui.pickRoleButtons[0], "My Mission Target"},
        {ui.summaryLabel, "Mission summary"},
    };
    for (const auto& c : controls)
        EXPECT_EQ(accessibleText(c.control, QAccessible::Name), c.name);
    // The search's clear button, shown once there is text to clear.
    ui.targetSearchEdit->setText(QStringLiteral("x"));
    QWidget* clear = nullptr;
    for (auto* button : ui.targetSearchEdit->findChildren<QToolButton*>())
        clear = button;
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(accessibleText(clear, QAccessible::Name), QStringLiteral("Clear the search"));
    ui.targetSearchEdit->clear();

    // Every command names its shortcut in its tooltip and its description.
    const struct {
        CommandButton* command;
        QString keys;
    } commands[] = {
        {ui.saveCommand, "Alt+M"},         {ui.mapPageCommand, "Alt+T"},
        {ui.aircraftPageCommand, "Alt+A"}, {ui.flyCommand, "Alt+F"},
        {ui.reportCommand, "Alt+D"},       {ui.removeDefaultsCommand, "Alt+R"},
        {ui.exitCommand, "Alt+X"},         {ui.newMapCommand, "Alt+N"},
    };
    for (const auto& c : commands) {
        EXPECT_EQ(accessibleText(c.command, QAccessible::Name), c.command->text());
        EXPECT_TRUE(c.command->toolTip().endsWith(QStringLiteral("(") + c.keys + ")"))
            << c.command->toolTip().toStdString();
        EXPECT_EQ(accessibleText(c.command, QAccessible::Description), c.command->toolTip());
    }

    // The map names the target under the pointer.
    const TargetRecord& target = ui.mapPage->targets()[100];
    ui.mapPage->onMapPointerMoved(target.x(), target.y());
    EXPECT_EQ(accessibleText(ui.mapView, QAccessible::Description), ui.hoverNameLabel->text());
    EXPECT_FALSE(ui.hoverNameLabel->text().isEmpty());
}

// What the focus does not show is announced: a choice on the board, a save; never at start-up.
TEST_F(KeyboardTest, ChoicesAndSavesAreAnnounced) {
    auto* announcer = control<Announcer>(*window, QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    EXPECT_FALSE(announcer->isVisible());
    EXPECT_EQ(announcer->size(), QSize(0, 0)); // never a pixel of its own

    ASSERT_TRUE(window->document().warnings().empty());
    tabTo(ui.boardPicture);
    focusBoardCell({false, 6});
    key(Qt::Key_Return);
    const QString name = window->document().aircraftNames()[6];
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_EQ(announcer->lastAnnouncement(), "aircraft cell, " + name +
                                                 ", chosen as my aircraft; now selecting my "
                                                 "support aircraft" +
                                                 warningsSaid(window->document()));
    key(Qt::Key_Backspace);
    EXPECT_EQ(announcer->lastAnnouncement(),
              "aircraft cell, " + name +
                  ", chosen as my aircraft; now selecting enemy primary "
                  "aircraft");

    ui.missionFileNameEdit->setText(QStringLiteral("Announced"));
    key(Qt::Key_M, Qt::AltModifier);
    const QString path = QDir(window->folders().savedataFolder()).filePath("Announced.msn");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(announcer->lastAnnouncement(),
              "Saved " + QDir::toNativeSeparators(path) + warningsSaid(window->document()));
}

// While another window has the focus (a list or dialog just closed), an announcement waits for
// the window to have it back, where a screen reader names the window first; if it never comes
// back, the announcement is made anyway.
TEST_F(KeyboardTest, AnnouncementsWaitForTheWindowToHaveTheFocus) {
    auto* announcer = control<Announcer>(*window, QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    announcer->announce(QStringLiteral("Picked"));
    EXPECT_NE(announcer->lastAnnouncement(), QStringLiteral("Picked"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(announcer->lastAnnouncement(), QStringLiteral("Picked"));

    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    announcer->announce(QStringLiteral("Saved"));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return announcer->lastAnnouncement() == QStringLiteral("Saved"); },
        std::chrono::milliseconds(10 * Announcer::WaitForWindow)));
}

// Ctrl+Q quits as EXIT does, on both pages.
TEST_F(KeyboardTest, CtrlQQuitsOnBothPages) {
    QAction* quit = nullptr;
    for (QAction* action : window->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Quit))
            quit = action;
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->isEnabled());
    key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(ui.mapPage->isVisible());
    EXPECT_TRUE(quit->isEnabled());
}

TEST_F(KeyboardTest, CommandShortcutsActOnlyOnTheShownPage) {
    key(Qt::Key_A, Qt::AltModifier); // "Aircraft Page" is on the hidden map page
    EXPECT_TRUE(ui.aircraftPage->isVisible());
    key(Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(ui.mapPage->isVisible());
    key(Qt::Key_T, Qt::AltModifier); // "Target Map Page" is now hidden
    EXPECT_TRUE(ui.mapPage->isVisible());
    key(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(ui.aircraftPage->isVisible());
}

// Run again at device pixel ratios 1.5 and 2 (see CMakeLists.txt): the board maps the same logical
// positions to the same cells.
TEST_F(KeyboardTest, HighDpiClicksLandInTheSameCells) {
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    EXPECT_EQ(window->devicePixelRatioF(), ratio);
    EXPECT_EQ(window->size(), QSize(1006, 772)); // logical pixels at every ratio
    EXPECT_EQ(ui.boardPicture->geometry(), QRect(6, 2, 772, 714));
    const BoardGeometry geometry = BoardGeometry::fromSize(BoardWidth, BoardHeight);
    for (int cell = 0; cell < 32; ++cell) {
        const QPointF centre = boardFocusCentre(geometry, {false, cell});
        const QPoint at(qRound(centre.x() / 15), qRound(centre.y() / 15));
        QMouseEvent move(QEvent::MouseMove, at, ui.boardPicture->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ui.boardPicture, &move);
        ClickLabel* shown = ui.aircraftCells[static_cast<std::size_t>(cell)];
        ASSERT_TRUE(shown->isVisible()) << cell;
        const auto slot = static_cast<std::size_t>(ui.aircraftPage->boardState().currentSlot);
        QTest::mouseClick(shown, Qt::LeftButton);
        if (slot != 0 || cell <= 29) { // my own aircraft is one of the first 30
            EXPECT_EQ(window->document().choices().aircraftType[slot], cell) << cell;
        }
    }
    const QImage picture = window->grab().toImage();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), QSize(1006, 772) * ratio); // drawn at the screen's full resolution
}

} // namespace
