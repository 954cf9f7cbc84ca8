// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings_controller.h"

#include "mission_announcements.h"
#include "mission_document.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {
// Doubles each ampersand so that a file or preset name is shown as it is and does not set a
// mnemonic: "R&D" becomes "R&&D", which the menu shows as "R&D".
QString menuText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The object name lets fillSettingsMenu find a submenu again with findChild. The accessible name
// drops the mnemonic ampersand, so screen readers say "Apply a preset".
QMenu* newMenu(const QString& title, const QString& objectName, QWidget* parent) {
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(objectName);
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    return menu;
}
} // namespace

// The actions are added to the window, so their shortcuts work wherever focus is inside it. The
// window is also the parent of the actions and of the menus. No menu is built here.
UserSettingsController::UserSettingsController(MissionDocument& document, UserSettings userSettings,
                                               Questions asking, QWidget* parent)
    : QObject(parent), mission(document), settings(std::move(userSettings)), questions(asking),
      window(parent) {
    auto* recent = new QAction(tr("Recent missions"), window);
    recent->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    recent->setToolTip(tr("The mission files opened or saved last; Return opens the last"));
    connect(recent, &QAction::triggered, this, &UserSettingsController::showRecentMenu);
    auto* presets = new QAction(tr("Presets and recent missions"), window);
    presets->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // A shortcut has no pointer position, so the menu opens at the centre of the focused widget,
    // or of the window when nothing has focus. It is then handled as opened by the keyboard.
    connect(presets, &QAction::triggered, this, [this] {
        const QWidget* at = window->focusWidget() ? window->focusWidget() : window;
        showSettingsMenu(at->mapToGlobal(at->rect().center()), true);
    });
    savePresetAction = new QAction(tr("Save the choices as a preset..."), window);
    connect(savePresetAction, &QAction::triggered, this, &UserSettingsController::savePreset);
    window->addActions({recent, presets, savePresetAction});
}

void UserSettingsController::showSettingsMenu(const QPoint& globalPosition, bool byKeyboard) {
    if (!settingsUsable())
        return;
    // Built on the first call only. Later calls just pop it up, so only commands added through
    // addMenuCommand before that first call appear in the menu.
    if (!settingsMenu) {
        settingsMenu =
            newMenu(tr("Presets and recent missions"), QStringLiteral("settingsMenu"), window);
        settingsMenu->addAction(savePresetAction);
        const std::pair<QString, QString> submenus[] = {
            {tr("&Apply a preset"), QStringLiteral("applyPresetMenu")},
            {tr("&Delete a preset"), QStringLiteral("deletePresetMenu")},
            {tr("&Recent missions"), QStringLiteral("recentSubmenu")}};
        for (const auto& [title, name] : submenus)
            settingsMenu->addMenu(newMenu(title, name, settingsMenu));
        // At this point the last action belongs to the recent-missions submenu. The separator
        // therefore falls between the two preset submenus and the recent files.
        settingsMenu->insertSeparator(settingsMenu->actions().last());
        if (!menuCommands.empty())
            settingsMenu->addSeparator();
        for (QAction* command : menuCommands)
            settingsMenu->addAction(command);
        // The preset and recent submenus are refilled each time the menu opens, so they follow the
        // settings as they are at that moment.
        connect(settingsMenu, &QMenu::aboutToShow, this, &UserSettingsController::fillSettingsMenu);
    }
    settingsMenu->popup(globalPosition);
    if (!byKeyboard)
        return;
    // The first entry active as Down makes it: without opening a submenu it may lead to.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(settingsMenu, &down);
}

void UserSettingsController::showRecentMenu() {
    if (!settingsUsable())
        return;
    if (!recentMenu) {
        recentMenu = newMenu(tr("Recent missions"), QStringLiteral("recentMenu"), window);
        connect(recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentMenu(recentMenu); });
    }
    // popup emits aboutToShow, which fills the menu first. The check below therefore sees the
    // current entries, and making the newest file active lets Return open it.
    recentMenu->popup(window->mapToGlobal(window->rect().center()));
    if (!recentMenu->actions().isEmpty())
        recentMenu->setActiveAction(recentMenu->actions().first());
}

// Whether the settings file can be used; the first time this run it cannot, the user is told
// why.
bool UserSettingsController::settingsUsable() {
    // An empty problem means the file is usable. Whether the problem is told again is decided by
    // problemToTell; an empty answer stays silent.
    if (settings.problem().isEmpty())
        return true;
    if (const QString problem = settings.problemToTell(); !problem.isEmpty())
        emit failure(problem);
    return false;
}

// A write the user asked for and the settings refused: told every time, and a damaged file
// counts as told.
void UserSettingsController::tellRefusal(const QString& error) {
    (void)settings.problemToTell();
    emit failure(error);
}

void UserSettingsController::fillSettingsMenu() {
    // Both submenus are children of settingsMenu and carry the object names set in
    // showSettingsMenu. clear removes the actions added the last time, so entries do not pile up.
    auto* apply = settingsMenu->findChild<QMenu*>(QStringLiteral("applyPresetMenu"));
    auto* remove = settingsMenu->findChild<QMenu*>(QStringLiteral("deletePresetMenu"));
    apply->clear();
    remove->clear();
    const QStringList names = settings.presetNames();
    // Each lambda keeps its own copy of the name. menuText changes only the shown text, so the
    // unescaped name is what gets applied or deleted.
    for (const QString& name : names) {
        connect(apply->addAction(menuText(name)), &QAction::triggered, this,
                [this, name] { applyPreset(name); });
        connect(remove->addAction(menuText(name)), &QAction::triggered, this,
                [this, name] { deletePreset(name); });
    }
    // With no presets, both submenus are disabled rather than opening empty.
    apply->menuAction()->setEnabled(!names.isEmpty());
    remove->menuAction()->setEnabled(!names.isEmpty());
    fillRecentMenu(settingsMenu->findChild<QMenu*>(QStringLiteral("recentSubmenu")));
}

// The recent files that are still there, newest first, each named by its file and folder.
void UserSettingsController::fillRecentMenu(QMenu* menu) {
    menu->clear();
    QStringList files = settings.recentFiles();
    // Files missing from disk are left out of this menu only; the stored list is not changed here.
    files.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo file(files[i]);
        // The first character after "&" is the mnemonic digit. Entries 1 to 9 get digits 1 to 9,
        // the tenth gets 0, and the eleventh gets 1 again.
        const QString text = QStringLiteral("&%1 %2    %3")
                                 .arg(QString::number((i + 1) % 10), menuText(file.fileName()),
                                      menuText(QDir::toNativeSeparators(file.absolutePath())));
        const QString path = files[i];
        connect(menu->addAction(text), &QAction::triggered, this,
                [this, path] { emit openMissionRequested(path); });
    }
    if (files.isEmpty())
        menu->addAction(tr("No mission opened or saved yet"))->setEnabled(false);
}

void UserSettingsController::savePreset() {
    // This uses problem() rather than settingsUsable, so a damaged file refuses every save with
    // its reason, and not only the first time.
    if (const QString problem = settings.problem(); !problem.isEmpty()) {
        tellRefusal(problem);
        return;
    }
    const QString name =
        questions.askText(tr("Save the choices as the preset named:"), mission.choices().fileName);
    // An empty answer, such as a cancelled dialog, saves nothing.
    if (name.isEmpty())
        return;
    if (settings.presetNames().contains(name) &&
        !questions.confirm(tr("A preset named %1 exists. Replace it?").arg(name)))
        return;
    if (const QString error = settings.savePreset(name, mission.choices()); !error.isEmpty())
        tellRefusal(error);
}

void UserSettingsController::applyPreset(const QString& name) {
    // Passing the target count lets the settings return nothing for a preset that does not fit
    // this game, as well as for one that is gone.
    const std::optional<MissionChoices> choices = settings.preset(name, mission.targetCount());
    if (!choices) {
        emit failure(tr("The preset %1 is gone or does not fit this game.").arg(name));
        return;
    }
    // The state is taken before applying, so describeChange can announce what the preset actually
    // changed.
    const MissionState before = mission.state();
    mission.applyChoices(*choices);
    emit announcement(
        tr("Preset %1 applied: %2").arg(name, describeChange(mission, before, mission.state())));
}

void UserSettingsController::deletePreset(const QString& name) {
    // The user confirms first. A refusal from the settings is then reported each time through
    // tellRefusal.
    if (!questions.confirm(tr("Delete the preset %1?").arg(name)))
        return;
    if (const QString error = settings.removePreset(name); !error.isEmpty())
        tellRefusal(error);
}

// Nothing is written to a damaged settings file; the first time this run, the user hears why.
void UserSettingsController::rememberFile(const QString& path) {
    // The path is stored as an absolute path, so the entry does not depend on the working
    // directory.
    if (settingsUsable())
        settings.addRecentFile(QFileInfo(path).absoluteFilePath());
}
