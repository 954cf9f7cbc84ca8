// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "target_database.h"
#include "theatre.h"
#include "user_settings.h"

#include <QDialog>

#include <functional>

class GameFolders;
class MapView;
class QAction;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// The sides of the war on the map page: the game's theatre, its tint over the map and the paint
// tool, a small window beside the map. While the tool is open the map's left button paints the
// chosen side for the chosen year, on the whole land mass under the pointer or with a round
// brush of tiles; Space paints at the centre of the view. The sides are tinted over the terrain
// while the tool is open or "Show sides" is on; otherwise the map looks as it always did.
// Every stroke is kept in the user's settings for the game folder.
class TheatreTool : public QDialog {
    Q_OBJECT
public:
    TheatreTool(MapView* view, const GameFolders& folders, QWidget* parent);

    // The settings that keep the corrections (a copy of the program's one object).
    void useSettings(const UserSettings& userSettings) { settings = userSettings; }
    // Reads the terrain's land masses and the corrections kept in the settings for the game
    // folder (corrections that cannot be read are told through `failure`; without a readable
    // tile map there are no sides, and the map tells what is wrong with the terrain).
    void load();
    [[nodiscard]] const Theatre& theatre() const { return sides; }
    // "Show sides" (checkable) and "Sides of the war" (opens the tool), for the window's keys
    // and the map's context menu.
    [[nodiscard]] QAction* showSidesAction() const { return showSides; }
    [[nodiscard]] QAction* openAction() const { return openTool; }
    // Whether the sides are tinted now, and the year they are shown for (0..3).
    [[nodiscard]] bool sidesShown() const;
    [[nodiscard]] int year() const;
    void setYear(int year);
    // The hover text of `record` with its side in the shown year, or `label` unchanged while
    // the sides are not shown.
    [[nodiscard]] QString hoverText(const TargetTable& targets, int record,
                                    const QString& label) const;

    // Export and import through files the user picks (tests replace the picking; an empty path
    // is a cancel).
    void exportSides();
    void importSides();
    std::function<QString(bool forSaving)> chooseFile;

signals:
    // The sides changed (a stroke ended, an import, a year cleared): the checks take them up.
    void sidesChanged();
    void failure(const QString& message);
    void announcement(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintAt(QPointF world, bool strokeEnd);
    void clearYear();
    void updateTint();
    void keep();
    [[nodiscard]] WarSide chosenSide() const;

    MapView* view;
    const GameFolders& folders;
    UserSettings settings;
    Theatre sides;
    bool strokeChanged = false; // the stroke under way has painted something
    bool placed = false;        // moved to its first place
    QAction* showSides;
    QAction* openTool;
    QComboBox* yearBox;
    QRadioButton* alliedButton;
    QRadioButton* germanButton;
    QRadioButton* nobodyButton;
    QRadioButton* landMassButton;
    QSpinBox* brushRadiusBox;
    QCheckBox* showSidesCheck;
};
