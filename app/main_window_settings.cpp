// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own settings in the window: presets of the choices and the mission files opened or
// saved last. Their menus are built the first time they are used, so start-up does not pay for
// them; a damaged settings file is told once and left as it is.
#include "main_window.h"

#include "aircraft_page.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
QString menuText(QString text) {
    // Each ampersand is doubled, so a name such as A & B shows its ampersand instead of making the
    // next letter a menu mnemonic.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QMenu* newMenu(const QString& title, const QString& objectName, QWidget* parent) {
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(objectName);
    // The accessible name drops the ampersands that mark mnemonics in the title.
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    return menu;
}
} // namespace

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu belongs to the aircraft page; on any other page the event is ignored and no menu
    // opens.
    if (!aircraftPage->isVisible()) {
        event->ignore();
        return;
    }
    showSettingsMenu(event->globalPos());
}

void MainWindow::showSettingsMenu(const QPoint& globalPosition) {
    if (!settingsUsable())
        return;
    // The menu is built on first use. Its submenus are found later by the object names given here,
    // and their contents are refilled on every aboutToShow.
    if (!settingsMenu) {
        settingsMenu = newMenu(QStringLiteral("Presets and recent missions"),
                               QStringLiteral("settingsMenu"), this);
        settingsMenu->addAction(savePresetAction);
        for (const auto& [title, name] : {std::pair{"&Apply a preset", "applyPresetMenu"},
                                          std::pair{"&Delete a preset", "deletePresetMenu"},
                                          std::pair{"&Recent missions", "recentSubmenu"}})
            settingsMenu->addMenu(newMenu(QLatin1String(title), QLatin1String(name), settingsMenu));
        // The separator goes before the last action, the recent-missions submenu, which sets it
        // apart from the preset entries.
        settingsMenu->insertSeparator(settingsMenu->actions().last());
        connect(settingsMenu, &QMenu::aboutToShow, this, &MainWindow::fillSettingsMenu);
    }
    settingsMenu->popup(globalPosition);
}

void MainWindow::showRecentMenu() {
    if (!settingsUsable())
        return;
    if (!recentMenu) {
        recentMenu = newMenu(QStringLiteral("Recent missions"), QStringLiteral("recentMenu"), this);
        connect(recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentMenu(recentMenu); });
    }
    // The menu pops up at the window's centre. popup emits aboutToShow first, so the list is
    // already filled when its first entry is made active for the keyboard.
    recentMenu->popup(mapToGlobal(rect().center()));
    if (!recentMenu->actions().isEmpty())
        recentMenu->setActiveAction(recentMenu->actions().first());
}

// Whether the settings file can be used; the first time it cannot, the user is told why.
bool MainWindow::settingsUsable() {
    const QString problem = settings.problem();
    if (problem.isEmpty())
        return true;
    if (!settingsProblemShown) {
        settingsProblemShown = true;
        showFailure(problem);
    }
    return false;
}

void MainWindow::fillSettingsMenu() {
    auto* apply = settingsMenu->findChild<QMenu*>(QStringLiteral("applyPresetMenu"));
    auto* remove = settingsMenu->findChild<QMenu*>(QStringLiteral("deletePresetMenu"));
    // Both submenus are cleared first, since this runs on every show and would otherwise add the
    // presets again.
    apply->clear();
    remove->clear();
    const QStringList names = settings.presetNames();
    for (const QString& name : names) {
        // Each action captures its preset name by value, so it still names the right preset after
        // the loop.
        connect(apply->addAction(menuText(name)), &QAction::triggered, this,
                [this, name] { applyPreset(name); });
        connect(remove->addAction(menuText(name)), &QAction::triggered, this,
                [this, name] { deletePreset(name); });
    }
    // With no presets, both submenus are disabled rather than shown empty.
    apply->menuAction()->setEnabled(!names.isEmpty());
    remove->menuAction()->setEnabled(!names.isEmpty());
    fillRecentMenu(settingsMenu->findChild<QMenu*>(QStringLiteral("recentSubmenu")));
}

// The recent files that are still there, newest first, each named by its file and folder.
void MainWindow::fillRecentMenu(QMenu* menu) {
    menu->clear();
    QStringList files = settings.recentFiles();
    // Missing files are left out of this copy of the list only; the settings keep them.
    files.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo file(files[i]);
        // The keys run 1 to 9 and then 0: the tenth file gets 10 % 10 = 0, and an eleventh would
        // get 1 again. File and folder names have their ampersands doubled, so only the leading
        // number is a mnemonic.
        const QString text = QStringLiteral("&%1 %2    %3")
                                 .arg(QString::number((i + 1) % 10), menuText(file.fileName()),
                                      menuText(QDir::toNativeSeparators(file.absolutePath())));
        const QString path = files[i];
        connect(menu->addAction(text), &QAction::triggered, this,
                [this, path] { openMissionFile(path); });
    }
    if (files.isEmpty())
        menu->addAction(QStringLiteral("No mission opened or saved yet"))->setEnabled(false);
}

void MainWindow::savePreset() {
    if (!settingsUsable())
        return;
    // The offered name is the choices' file name. An empty answer cancels, and an existing preset
    // is replaced only after confirmation.
    const QString name = askText(QStringLiteral("Save the choices as the preset named:"),
                                 mission.choices().fileName);
    if (name.isEmpty())
        return;
    if (settings.presetNames().contains(name) &&
        !confirm(QStringLiteral("A preset named %1 exists. Replace it?").arg(name)))
        return;
    const QString error = settings.savePreset(name, mission.choices());
    if (!error.isEmpty())
        showFailure(error);
}

void MainWindow::applyPreset(const QString& name) {
    // The preset is read against this game's target count. A missing or unfitting preset leaves
    // the current choices untouched.
    const std::optional<MissionChoices> choices = settings.preset(name, mission.targetCount());
    if (!choices) {
        showFailure(QStringLiteral("The preset %1 is gone or does not fit this game.").arg(name));
        return;
    }
    mission.applyChoices(*choices);
}

void MainWindow::deletePreset(const QString& name) {
    if (!confirm(QStringLiteral("Delete the preset %1?").arg(name)))
        return;
    const QString error = settings.removePreset(name);
    if (!error.isEmpty())
        showFailure(error);
}

// A damaged settings file is not written; the user hears of it when using the menus.
void MainWindow::rememberFile(const QString& path) {
    // The absolute path is stored, so the entry still opens later whatever the working directory
    // is.
    settings.addRecentFile(QFileInfo(path).absoluteFilePath());
}
