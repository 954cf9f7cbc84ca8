// SPDX-License-Identifier: GPL-3.0-or-later
// A command button: drawn as the label of the window design it stands for, following its action,
// triggered by a click, Space, Enter and Return, one push button for assistive tools; in the
// window, enabled on the shown page only.
#include "click_label.h"
#include "command_button.h"
#include "support/application.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A window with a command button and, beside it, the label it replaces with the same text, font
// and size. Window text and button text differ in colour, as do the two backgrounds, so that a
// button drawn with a button's colours shows.
class CommandButtonTest : public testing::Test {
protected:
    // One QApplication must exist before the fixture's QWidget is built, so it is made once for
    // the whole suite.
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    // The action is added to the window so that its Alt+M shortcut works there. The line edit is a
    // second focusable child, so the tests can see whether the button takes the focus or leaves it
    // where it was.
    void SetUp() override {
        QPalette palette = window.palette();
        palette.setColor(QPalette::WindowText, QColor(0x80, 0x10, 0x10));
        palette.setColor(QPalette::ButtonText, QColor(0x10, 0x10, 0x80));
        palette.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xd0));
        palette.setColor(QPalette::Button, QColor(0xb0, 0xd0, 0xb0));
        window.setPalette(palette);
        window.resize(500, 200);
        action = new QAction(QStringLiteral("Make *.msn mission"), &window);
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
        window.addAction(action);
        other = new QLineEdit(&window);
        other->setGeometry(10, 150, 200, 30);
    }

    // Each button is parented to the window and bound to the fixture's one action, so changes made
    // to the action in a test reach every button made from it.
    CommandButton* makeButton(CommandButton::Look look, QRect place = QRect(10, 10, 210, 27)) {
        return new CommandButton(action, &window, place, look);
    }

    // Key clicks and the focus frame need an active window, so this waits for activation. It then
    // puts the focus on the line edit, so every test starts with the focus outside the button.
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
    }

    QWidget window;
    QAction* action = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(CommandButtonTest, LooksLikeTheLabelItReplaces) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QFont big = window.font();
    big.setPointSize(12);
    big.setBold(true);
    const struct {
        const char* what;
        CommandButton::Look look;
        QString text;
        bool bigFont;
        bool enabled;
    } cases[] = {
        {"bordered", CommandButton::Look::Bordered, "Make *.msn mission", false, true},
        {"bordered, big bold font", CommandButton::Look::Bordered, "FLY!", true, true},
        {"plain", CommandButton::Look::Plain, "Mission description", false, true},
        {"bordered, disabled", CommandButton::Look::Bordered, "Aircraft Page", false, false},
        {"plain, disabled", CommandButton::Look::Plain, "Random mission", false, false},
    };
    for (const auto& c : cases) {
        action->setText(c.text);
        action->setEnabled(c.enabled);
        // Button and label get the same size, text, font and enabled state, and bordered buttons
        // are paired with a label made a command, so the two grabs must match pixel for pixel.
        CommandButton* button = makeButton(c.look, QRect(10, 10, 210, 40));
        auto* label = new ClickLabel(c.text, &window);
        label->setGeometry(250, 10, 210, 40);
        if (c.look == CommandButton::Look::Bordered)
            label->makeCommand();
        label->setEnabled(c.enabled);
        if (c.bigFont) {
            button->setFont(big);
            label->setFont(big);
        }
        button->show();
        label->show();
        const QImage drawn = window.grab(button->geometry()).toImage();
        EXPECT_EQ(drawn, window.grab(label->geometry()).toImage()) << c.what;
        // Without this count, a button and a label that both drew nothing would compare equal.
        // More than 30 pixels differing from the window colour proves that text or a border was
        // drawn.
        int inked = 0; // the text's pixels and the border's
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked += drawn.pixelColor(x, y) != window.palette().color(QPalette::Window);
        EXPECT_GT(inked, 30) << c.what;
        // Both widgets are deleted before the next case, so a leftover widget never lies under the
        // next grab.
        delete button;
        delete label;
    }
}

TEST_F(CommandButtonTest, ShowsAFocusFrameOnlyWhileItHasTheFocus) {
    CommandButton* button = makeButton(CommandButton::Look::Bordered);
    showActive();
    const QImage unfocused = button->grab().toImage();
    // The Tab from the line edit has to land on the button, the only other focusable child; the
    // assertion below checks this.
    QTest::keyClick(other, Qt::Key_Tab); // the focus frame shows for keyboard focus
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    EXPECT_NE(focused, unfocused);
    // The frame lies inside the border, which stays as it was.
    for (int x = 0; x < button->width(); ++x)
        EXPECT_EQ(focused.pixel(x, 0), unfocused.pixel(x, 0)) << x;
    other->setFocus();
    // Taking the focus away must restore the unfocused image exactly, so no part of the frame is
    // left behind.
    EXPECT_EQ(button->grab().toImage(), unfocused);
}

TEST_F(CommandButtonTest, FollowsItsAction) {
    CommandButton* button = makeButton(CommandButton::Look::Bordered);
    EXPECT_EQ(button->text(), QStringLiteral("Make *.msn mission"));
    // The tip is the action's tip followed by its shortcut in parentheses. Until a tip of its own
    // is set, it follows the text, because QAction's toolTip falls back to its text.
    EXPECT_EQ(button->toolTip(), QStringLiteral("Make *.msn mission (Alt+M)"));

    const struct {
        const char* what;
        std::function<void()> change;
        QString text;
        QString tip;
        bool enabled;
    } steps[] = {
        {"a new text, which the tip follows", [&] { action->setText("..building.."); },
         "..building..", "..building.. (Alt+M)", true},
        {"a tooltip of its own", [&] { action->setToolTip("Saved C:\\a.msn"); }, "..building..",
         "Saved C:\\a.msn (Alt+M)", true},
        {"another shortcut", [&] { action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S)); },
         "..building..", "Saved C:\\a.msn (Alt+S)", true},
        {"no shortcut", [&] { action->setShortcut(QKeySequence()); }, "..building..",
         "Saved C:\\a.msn", true},
        {"disabled", [&] { action->setEnabled(false); }, "..building..", "Saved C:\\a.msn", false},
        {"enabled again", [&] { action->setEnabled(true); }, "..building..", "Saved C:\\a.msn",
         true},
    };
    // The steps build on each other: each one starts from the state left by the one before, so
    // reordering them changes what is expected. The accessible description must always equal the
    // tip.
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(button->text(), step.text) << step.what;
        EXPECT_EQ(button->toolTip(), step.tip) << step.what;
        EXPECT_EQ(button->accessibleDescription(), step.tip) << step.what;
        EXPECT_EQ(button->isEnabled(), step.enabled) << step.what;
    }
}

TEST_F(CommandButtonTest, AClickSpaceEnterAndReturnTriggerTheActionAndLeaveTheFocus) {
    CommandButton* button = makeButton(CommandButton::Look::Plain);
    showActive();
    QSignalSpy triggered(action, &QAction::triggered);
    const struct {
        const char* what;
        std::function<void()> act;
        int triggers;
    } cases[] = {
        {"left click", [&] { QTest::mouseClick(button, Qt::LeftButton); }, 1},
        {"right click", [&] { QTest::mouseClick(button, Qt::RightButton); }, 0},
        {"middle click", [&] { QTest::mouseClick(button, Qt::MiddleButton); }, 0},
        {"Space", [&] { QTest::keyClick(button, Qt::Key_Space); }, 1},
        {"Return", [&] { QTest::keyClick(button, Qt::Key_Return); }, 1},
        {"Enter", [&] { QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier); }, 1},
        {"Escape", [&] { QTest::keyClick(button, Qt::Key_Escape); }, 0},
        {"a letter", [&] { QTest::keyClick(button, Qt::Key_M); }, 0},
    };
    // Keys are sent straight to the button while the line edit keeps the focus, so each case also
    // checks that neither a click nor a key moves the focus to the button.
    for (const auto& c : cases) {
        triggered.clear();
        c.act();
        EXPECT_EQ(triggered.count(), c.triggers) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), other) << c.what << " moved the focus";
    }
    action->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(triggered.count(), 0) << "a disabled command does nothing";
    // Tab focus only: the button can be reached with Tab, but a click does not give it the focus,
    // which matches the focus checks above.
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
}

TEST_F(CommandButtonTest, IsOnePushButtonForAssistiveTools) {
    action->setToolTip(QStringLiteral("Click to show the results of the last mission"));
    CommandButton* button = makeButton(CommandButton::Look::Plain);
    showActive();
    QSignalSpy triggered(action, &QAction::triggered);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->childCount(), 0);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Make *.msn mission"));
    EXPECT_EQ(face->text(QAccessible::Description),
              QStringLiteral("Click to show the results of the last mission (Alt+M)"));
    EXPECT_TRUE(face->state().focusable);
    EXPECT_FALSE(face->state().disabled);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action may be carried out through the event loop, so the test waits for the
    // trigger instead of counting it at once.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggered.count() == 1; }));

    // The interface was fetched before these changes, so this checks that the same interface
    // reflects the action's new text and disabled state.
    action->setText(QStringLiteral("Renamed"));
    action->setEnabled(false);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Renamed"));
    EXPECT_TRUE(face->state().disabled);
}

// Whether a widget was enabled each time it was drawn.
class PaintWatch : public QObject {
public:
    std::vector<bool> enabledWhenDrawn;

protected:
    // Only paint events are recorded, and false is returned so that every event, paints included,
    // still reaches the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            enabledWhenDrawn.push_back(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }
};

using WindowCommandButtons = ActiveWindowTest;

// Only the shown page's commands are enabled, and a page's commands are enabled before it is
// drawn: no command shows greyed for a moment when the pages change.
TEST_F(WindowCommandButtons, AreEnabledOnTheShownPageAndNeverDrawnDisabled) {
    const struct {
        CommandButton* command;
        bool onMapPage;
    } commands[] = {
        {ui.saveCommand, false},
        {ui.flyCommand, false},
        {ui.newMapCommand, true},
        {ui.aircraftPageCommand, true},
    };
    PaintWatch watch;
    // The filter is installed before any page switch, so every paint of these commands during the
    // switches is recorded.
    for (const auto& c : commands)
        c.command->installEventFilter(&watch);
    // The sequence switches to the map page, back, and to the map page again, so both directions
    // are covered.
    for (const bool map : {true, false, true}) {
        key(map ? Qt::Key_T : Qt::Key_A, Qt::AltModifier);
        ASSERT_EQ(ui.mapPage->isVisible(), map);
        for (const auto& c : commands)
            EXPECT_EQ(c.command->isEnabled(), c.onMapPage == map)
                << c.command->text().toStdString() << (map ? " on the map page" : "");
    }
    // all_of over an empty list is true, so this first proves that the commands were drawn at
    // least once.
    EXPECT_FALSE(watch.enabledWhenDrawn.empty());
    EXPECT_TRUE(std::all_of(watch.enabledWhenDrawn.begin(), watch.enabledWhenDrawn.end(),
                            [](bool enabled) { return enabled; }));
}

} // namespace
