// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a change: every change once, in words, with the warnings it
// raised; menus by Shift+F10 and the Menu key; the map's keyboard cursor.
#include "window_fixture.h"

#include "announcer.h"
#include "map_page.h"
#include "map_view.h"
#include "mission_document.h"
#include "option_groups.h"
#include "random_mission_panel.h"
#include "user_settings.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

namespace {

class AnnouncementsTest : public ActiveWindowTest {
protected:
    void SetUp() override {
        QFile::remove(UserSettings::defaultFile()); // the tests share one configuration folder
        ActiveWindowTest::SetUp();
        window->askText = [](const QString&, const QString&) { return QStringLiteral("Raid"); };
        announcer = control<Announcer>(*window, QStringLiteral("announcer"));
        ASSERT_NE(announcer, nullptr);
    }
    // The last announcement once what waits for this turn of the event loop is said.
    [[nodiscard]] QString heard() const {
        QApplication::processEvents();
        return announcer->lastAnnouncement();
    }
    [[nodiscard]] QString weather() const {
        return selectedCaption(window->document().choices(), OptionGroupId::Weather);
    }
    static QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void closePopups() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    Announcer* announcer = nullptr;
};

// Each change is one announcement naming it; undo and redo say what they put back, a lock which
// choice it keeps, whatever key made it.
TEST_F(AnnouncementsTest, EveryChangeIsHeardOnceInWords) {
    MissionDocument& document = window->document();
    const int otherWeather = (document.choices().weather + 1) % 3;
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<QString()> expected;
        bool whole; // else the announcement starts with `expected`
    } cases[] = {
        {"lock", [&] { document.toggleLocks({ChoiceField::Weather}); },
         [] { return QStringLiteral("Weather locked"); }, true},
        {"unlock", [&] { document.toggleLocks({ChoiceField::Weather}); },
         [] { return QStringLiteral("Weather unlocked"); }, true},
        {"undo",
         [&] {
             document.setOption(OptionGroupId::Weather, otherWeather);
             key(Qt::Key_Z, Qt::ControlModifier);
         },
         [&] { return "Undone: Weather: " + weather(); }, true},
        {"redo", [&] { key(Qt::Key_Y, Qt::ControlModifier); },
         [&] { return "Redone: Weather: " + weather(); }, true},
        {"random mission", [&] { window->findChild<RandomMissionPanel*>()->makeMission(1234); },
         [] { return QStringLiteral("Random mission, seed 1234: "); }, false},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.what);
        change.act();
        if (change.whole)
            EXPECT_EQ(heard(), change.expected());
        else
            EXPECT_TRUE(heard().startsWith(change.expected())) << heard().toStdString();
    }
    EXPECT_FALSE(heard().endsWith(QStringLiteral("nothing changed")));

    // A preset saved and applied by the presets command, its menu opened by keys.
    key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QMenu* menu = openPopup();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->activeAction(), nullptr) << "the first entry is active: it is spoken";
    EXPECT_TRUE(menu->activeAction()->text().startsWith("Save the choices as a preset"));
    QTest::keyClick(menu, Qt::Key_Return);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(openPopup(), Qt::Key_Down);
    QTest::keyClick(openPopup(), Qt::Key_Right);
    QTest::keyClick(openPopup(), Qt::Key_Return);
    closePopups();
    EXPECT_TRUE(heard().startsWith(QStringLiteral("Preset Raid applied: ")))
        << heard().toStdString();
    EXPECT_FALSE(heard().endsWith(QStringLiteral("nothing changed")));
}

// The warnings a board choice raises join its announcement; a save names every warning it was
// saved with.
TEST_F(AnnouncementsTest, WarningsJoinTheChoiceAndTheSave) {
    MissionDocument& document = window->document();
    ASSERT_TRUE(document.warnings().empty());
    std::vector<MissionWarning> raised;
    for (int cell = 0; cell < 30 && raised.empty(); ++cell) {
        ui.aircraftPage->pressAccessibleCell(cell, 1);
        raised = document.warnings();
    }
    ASSERT_FALSE(raised.empty()) << "no aircraft of the demo game raises a warning";
    const QString warnings = warningsSaid(document);
    EXPECT_TRUE(heard().endsWith(warnings)) << heard().toStdString();
    EXPECT_TRUE(heard().contains(QStringLiteral("chosen as"))) << "the choice comes first";

    ui.missionFileNameEdit->setText(QStringLiteral("Warned"));
    window->saveMission();
    const QString path = QDir::toNativeSeparators(
        QDir(game->path()).filePath(QStringLiteral("Savedata/Warned.msn")));
    EXPECT_EQ(heard(), "Saved " + path + warnings);
}

// Shift+F10 and the Menu key open the window's menu with its first entry active wherever a
// control has no menu of its own (the board, the map), and a text box's own menu in a text box.
TEST_F(AnnouncementsTest, MenuKeysOpenTheMenuOfTheFocusedControl) {
    const struct {
        const char* where;
        bool mapPage;
        QWidget* control;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        bool windowMenu;
    } cases[] = {
        {"board, Shift+F10", false, ui.boardPicture, Qt::ShiftModifier, Qt::Key_F10, true},
        {"board, Menu key", false, ui.boardPicture, Qt::NoModifier, Qt::Key_Menu, true},
        {"map, Shift+F10", true, ui.mapView, Qt::ShiftModifier, Qt::Key_F10, true},
        {"file name box, Menu key", false, ui.missionFileNameEdit, Qt::NoModifier, Qt::Key_Menu,
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.where);
        key(test.mapPage ? Qt::Key_T : Qt::Key_A, Qt::AltModifier);
        test.control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), test.control);
        QTest::keyClick(test.control, test.key, test.modifiers);
        QMenu* menu = openPopup();
        ASSERT_NE(menu, nullptr) << "no menu opened";
        EXPECT_EQ(menu->objectName() == QStringLiteral("settingsMenu"), test.windowMenu);
        if (test.windowMenu) {
            EXPECT_NE(menu->activeAction(), nullptr);
        }
        closePopups();
    }
}

// The map by keyboard: Page Down moves a cursor to the target nearest the view's centre and
// speaks it, Return picks it with the bearing; the pick-role buttons carry the picked names.
TEST_F(AnnouncementsTest, TheMapsCursorSpeaksAndPicksTargets) {
    key(Qt::Key_T, Qt::AltModifier);
    ui.mapView->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ui.pickRoleButtons[std::size_t(i)]->accessibleDescription(),
                  "Picked: " + ui.pickedNameLabels[std::size_t(i)]->text());
    key(Qt::Key_PageDown);
    const QString first = heard();
    EXPECT_TRUE(first.contains(QStringLiteral(", 1 of "))) << first.toStdString();
    key(Qt::Key_PageDown);
    EXPECT_TRUE(heard().contains(QStringLiteral(", 2 of "))) << heard().toStdString();
    key(Qt::Key_PageUp);
    EXPECT_EQ(heard(), first);
    const QString name = ui.hoverNameLabel->text().remove(QStringLiteral(" (Airfield)"));
    const bool homeBase = window->document().state().pickRole == PickRole::HomeBase;
    key(Qt::Key_Return);
    const MissionState& state = window->document().state();
    EXPECT_TRUE((homeBase ? state.homeBaseName : state.targetName).startsWith(name));
    EXPECT_TRUE(heard().contains(QStringLiteral("picked as"))) << heard().toStdString();
    EXPECT_TRUE(heard().contains(". " + ui.bearingLabel->text()))
        << heard().toStdString() << " / " << ui.bearingLabel->text().toStdString();
    EXPECT_EQ(ui.pickRoleButtons[homeBase ? 1 : 0]->accessibleDescription(),
              "Picked: " + ui.pickedNameLabels[homeBase ? 1 : 0]->text());
}

} // namespace
