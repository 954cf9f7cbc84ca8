// SPDX-License-Identifier: GPL-3.0-or-later
// Presets and recent mission files in the window: the menu of a right click on an empty area of
// the aircraft page, Ctrl+Shift+O, and a damaged settings file.
#include "window_fixture.h"

#include "support/files.h"
#include "support/qt_print.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

class UserSettingsWindowTest : public ActiveWindowTest {
protected:
    void SetUp() override {
        QFile::remove(UserSettings::defaultFile()); // the tests share one configuration folder
        ActiveWindowTest::SetUp();
        window->askText = [this](const QString&, const QString&) { return presetName; };
    }

    [[nodiscard]] QMenu* menu(const char* name) const {
        return window->findChild<QMenu*>(QLatin1String(name));
    }
    // A right click on an empty area of the aircraft page, as the window system delivers it.
    void rightClickEmptyArea() {
        const QPoint point(ui.aircraftPage->width() - 20, ui.aircraftPage->height() - 8);
        ASSERT_EQ(ui.aircraftPage->childAt(point), nullptr);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                ui.aircraftPage->mapToGlobal(point));
        QApplication::sendEvent(ui.aircraftPage, &event);
    }
    // Moves to the entry whose text starts with `text` in the open `menu` and presses Return.
    static void choose(QMenu* open, const QString& text) {
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([open] { return open->isVisible(); }));
        QStringList texts;
        for (QAction* action : open->actions()) {
            texts << action->text();
            if (action->text().startsWith(text)) {
                open->setActiveAction(action);
                QTest::keyClick(open, action->menu() ? Qt::Key_Right : Qt::Key_Return);
                return;
            }
        }
        FAIL() << "no entry " << text.toStdString() << " in " << texts.join('|').toStdString();
    }
    void saveAs(const QString& name) {
        ui.missionFileNameEdit->setText(name);
        key(Qt::Key_S, Qt::ControlModifier);
    }
    void drop(const QString& path) {
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &file, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent event(QPointF(500, 300), Qt::CopyAction, &file, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &event);
    }
    [[nodiscard]] QString savedata(const QString& name) const {
        return QDir(game->path()).filePath(QStringLiteral("Savedata/") + name);
    }

    QString presetName = QStringLiteral("Dawn & dusk");
};

TEST_F(UserSettingsWindowTest, PresetIsSavedAppliedInOneUndoStepAndDeleted) {
    MissionDocument& document = window->document();
    EXPECT_EQ(menu("settingsMenu"), nullptr) << "no menu is built before it is used";
    key(Qt::Key_R, Qt::ControlModifier); // a random mission: choices unlike the start-up ones
    const MissionChoices drawn = document.choices();

    rightClickEmptyArea();
    choose(menu("settingsMenu"), QStringLiteral("Save the choices as a preset"));
    EXPECT_EQ(UserSettings().presetNames(), QStringList{presetName});

    key(Qt::Key_Z, Qt::ControlModifier);
    const MissionChoices before = document.choices();
    ASSERT_NE(before, drawn);
    ui.missionFileNameEdit->setText(QStringLiteral("KeptName"));
    document.endTypingBurst();
    const int steps = document.undoStack()->count();

    rightClickEmptyArea();
    choose(menu("settingsMenu"), QStringLiteral("&Apply a preset"));
    choose(menu("applyPresetMenu"), QStringLiteral("Dawn && dusk"));
    MissionChoices expected = drawn;
    expected.fileName = QStringLiteral("KeptName");
    EXPECT_EQ(document.choices(), expected) << "every choice but the file name";
    EXPECT_EQ(document.undoStack()->count(), steps + 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.choices().year, before.year);
    EXPECT_EQ(document.choices().aircraftType, before.aircraftType);
    EXPECT_EQ(document.choices().fileName, QStringLiteral("KeptName"));

    // Saving under the same name asks first; a refusal keeps the old preset.
    window->confirm = [this](const QString& question) {
        questions << question;
        return false;
    };
    rightClickEmptyArea();
    choose(menu("settingsMenu"), QStringLiteral("Save the choices as a preset"));
    EXPECT_EQ(questions.last(), QStringLiteral("A preset named Dawn & dusk exists. Replace it?"));
    EXPECT_EQ(UserSettings().preset(presetName, document.targetCount())->year, drawn.year);

    window->confirm = [](const QString&) { return true; };
    rightClickEmptyArea();
    choose(menu("settingsMenu"), QStringLiteral("&Delete a preset"));
    choose(menu("deletePresetMenu"), QStringLiteral("Dawn && dusk"));
    EXPECT_TRUE(UserSettings().presetNames().isEmpty());
    rightClickEmptyArea();
    EXPECT_FALSE(menu("applyPresetMenu")->menuAction()->isEnabled());
}

TEST_F(UserSettingsWindowTest, RecentFilesFollowSavesAndOpensAndReopenTheLast) {
    MissionDocument& document = window->document();
    saveAs(QStringLiteral("RecentA"));
    saveAs(QStringLiteral("RecentB"));
    MissionChoices dropped;
    dropped.aircraftCount = 7;
    const QString droppedPath = savedata(QStringLiteral("RecentC.msn"));
    ASSERT_TRUE(testsupport::writeFile(droppedPath, missionBytes(dropped)));
    drop(droppedPath);
    EXPECT_EQ(UserSettings().recentFiles(),
              QStringList({droppedPath, savedata(QStringLiteral("RecentB.msn")),
                           savedata(QStringLiteral("RecentA.msn"))}));

    // Ctrl+Shift+O lists them newest first, the last one ready: Return reopens it.
    key(Qt::Key_R, Qt::ControlModifier);
    key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QMenu* recent = menu("recentMenu");
    ASSERT_NE(recent, nullptr);
    ASSERT_TRUE(recent->isVisible());
    ASSERT_EQ(recent->actions().size(), 3);
    EXPECT_TRUE(recent->actions()[0]->text().startsWith(QStringLiteral("&1 RecentC.msn")));
    EXPECT_TRUE(recent->actions()[2]->text().startsWith(QStringLiteral("&3 RecentA.msn")));
    QTest::keyClick(recent, Qt::Key_Return);
    EXPECT_EQ(document.filePath(), droppedPath);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.choices().aircraftCount, 7);

    // The older ones from the right click's menu; opening one puts it first.
    rightClickEmptyArea();
    choose(menu("settingsMenu"), QStringLiteral("&Recent missions"));
    choose(menu("recentSubmenu"), QStringLiteral("&3 RecentA.msn"));
    EXPECT_EQ(document.filePath(), savedata(QStringLiteral("RecentA.msn")));
    EXPECT_EQ(UserSettings().recentFiles().first(), savedata(QStringLiteral("RecentA.msn")));

    // A file deleted since is not offered; it stays remembered, in case it comes back.
    ASSERT_TRUE(QFile::remove(savedata(QStringLiteral("RecentB.msn"))));
    key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    recent = menu("recentMenu");
    ASSERT_TRUE(recent->isVisible());
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_TRUE(recent->actions()[0]->text().startsWith(QStringLiteral("&1 RecentA.msn")));
    EXPECT_TRUE(recent->actions()[1]->text().startsWith(QStringLiteral("&2 RecentC.msn")));
    recent->close();
    EXPECT_EQ(UserSettings().recentFiles().size(), 3);
}

// A damaged settings file: one message when presets or recent files are first used, no menu,
// and the file as it was, even after saves.
TEST_F(UserSettingsWindowTest, DamagedSettingsFileIsToldOnceAndLeftAlone) {
    const QByteArray damaged("[presets]\nsize=2\n\x01\x02 this is no settings line\n");
    const QString file = UserSettings::defaultFile();
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(testsupport::writeFile(file, damaged));
    QSignalSpy messages(window.get(), &MainWindow::failureShown);

    saveAs(QStringLiteral("NotRemembered"));
    rightClickEmptyArea();
    key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    rightClickEmptyArea();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0][0].toString().contains(file))
        << messages[0][0].toString().toStdString();
    EXPECT_EQ(menu("settingsMenu"), nullptr);
    EXPECT_EQ(menu("recentMenu"), nullptr);
    EXPECT_EQ(testsupport::readFile(file), damaged);
}

// A settings file damaged while the menu is open (another program wrote it): saving or deleting
// a preset is refused with a message naming the file, each time the user asks, and the file
// stays as it was.
TEST_F(UserSettingsWindowTest, PresetWritesToAFileDamagedMeanwhileAreRefused) {
    const QString file = UserSettings::defaultFile();
    ASSERT_EQ(UserSettings().savePreset(presetName, window->document().choices()), QString());
    const QByteArray sound = testsupport::readFile(file);
    const QByteArray damaged = sound + "\x01 no setting\n";
    QSignalSpy messages(window.get(), &MainWindow::failureShown);
    const struct {
        const char* entry;
        const char* submenu; // the preset's entry in it, or none
    } writes[] = {
        {"Save the choices as a preset", nullptr},
        {"&Delete a preset", "deletePresetMenu"},
        {"Save the choices as a preset", nullptr},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.entry);
        ASSERT_TRUE(testsupport::writeFile(file, sound));
        rightClickEmptyArea();
        QMenu* open = menu("settingsMenu");
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([open] { return open->isVisible(); }));
        ASSERT_TRUE(testsupport::writeFile(file, damaged));
        messages.clear();
        choose(open, QLatin1String(write.entry));
        if (write.submenu)
            choose(menu(write.submenu), QStringLiteral("Dawn && dusk"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0][0].toString().contains(file))
            << messages[0][0].toString().toStdString();
        EXPECT_EQ(testsupport::readFile(file), damaged);
    }
}

} // namespace

// The board takes every button as a choice: a right click there, delivered through the window
// as the window system delivers it, steps the option and opens no presets menu.
TEST_F(UserSettingsWindowTest, RightClickOnTheBoardIsAChoiceNotTheMenu) {
    const MissionChoices before = window->document().choices();
    const QPoint yearRow =
        ui.boardPicture->mapTo(window.get(), QPoint(ui.boardPicture->width() * 886 / 1000,
                                                    ui.boardPicture->height() * 128 / 1000));
    QTest::mouseMove(window->windowHandle(), yearRow);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, yearRow);
    QApplication::processEvents();
    EXPECT_EQ(menu("settingsMenu"), nullptr);
    EXPECT_NE(window->document().choices(), before);
}
