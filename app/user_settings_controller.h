// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_settings.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class MissionDocument;
class QAction;
class QMenu;
class QPoint;
class QWidget;

// The user's settings in the window: presets of the choices and the mission files opened or
// saved last, with their commands and menus. The menus are built the first time they are used,
// so start-up does not pay for them. A damaged settings file is told once a run, when a feature
// first needs it, and left as it is; a preset the user asks to save or delete is refused with
// the reason every time.
class UserSettingsController : public QObject {
    Q_OBJECT
public:
    // How the window asks the user (its message boxes; tests replace them).
    struct Questions {
        const std::function<bool(const QString& question)>& confirm;
        const std::function<QString(const QString& question, const QString& suggestion)>& askText;
    };

    // Adds the commands "Recent missions" (Ctrl+Shift+O), "Presets and recent missions"
    // (Ctrl+Shift+P) and "Save the choices as a preset..." to `window`, which owns the menus too.
    UserSettingsController(MissionDocument& mission, UserSettings settings, Questions questions,
                           QWidget* window);

    // The settings, for what else keeps something there (the briefing card's folder).
    [[nodiscard]] UserSettings sharedSettings() const { return settings; }

    // The command that saves a preset, shown on the aircraft page only.
    [[nodiscard]] QAction* savePresetCommand() const { return savePresetAction; }

    // The menu of a right click on an empty area of the aircraft page; opened by a key (the
    // Menu key, Shift+F10, the presets command Ctrl+Shift+P), its first item is active, so that
    // screen readers speak it at once.
    void showSettingsMenu(const QPoint& globalPosition, bool byKeyboard = false);
    // A window command shown at the end of that menu.
    void addMenuCommand(QAction* command) { menuCommands.push_back(command); }
    // The recent mission files, newest first, with the last one ready to open (Ctrl+Shift+O).
    void showRecentMenu();
    void savePreset();
    void applyPreset(const QString& name);
    void deletePreset(const QString& name);
    // Puts a mission file just opened or saved first in the recent files.
    void rememberFile(const QString& path);

signals:
    // A failure for the window to show.
    void failure(const QString& message);
    // The user chose a recent mission file.
    void openMissionRequested(const QString& path);
    // What applying a preset changed, for screen readers.
    void announcement(const QString& text);

private:
    [[nodiscard]] bool settingsUsable();
    void tellRefusal(const QString& error);
    void fillSettingsMenu();
    void fillRecentMenu(QMenu* menu);

    MissionDocument& mission;
    UserSettings settings;
    Questions questions;
    QWidget* window;
    QAction* savePresetAction = nullptr;
    QMenu* settingsMenu = nullptr; // built on first use
    QMenu* recentMenu = nullptr;   // built on first use
    std::vector<QAction*> menuCommands;
};
