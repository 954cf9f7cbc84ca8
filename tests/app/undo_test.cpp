// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the window's choices: every change one step, typing one step per burst.
#include "window_fixture.h"

#include "click_label.h"
#include "map_view.h"
#include "qt_print.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUndoStack>

namespace {

// What the user sees of the choices.
struct Shown {
    QByteArray record;
    MissionChoices choices;
    QString summary;
    QString target, homeBase;
    QString description, fileName;
    bool groundStart;
    QString cellCaption;              // aircraft cell 3, which names the slots that chose it
    int markedTarget, markedHomeBase; // the map's marks
    int slot;                         // the aircraft slot a chosen aircraft goes to
    bool targetRole;                  // a map pick sets the target
    bool operator==(const Shown&) const = default;
};

class UndoTest : public ActiveWindowTest {
protected:
    Shown shown() const {
        return {window->document().record().toBytes(), window->document().choices(),
                window->document().summary(),          ui.pickedNameLabels[0]->text(),
                ui.pickedNameLabels[1]->text(),        ui.descriptionEdit->text(),
                ui.missionFileNameEdit->text(),        ui.groundStartCheck->isChecked(),
                ui.aircraftCells[3]->text(),           ui.mapView->marks().target,
                ui.mapView->marks().homeBase,          ui.aircraftPage->boardState().currentSlot,
                ui.pickRoleButtons[0]->isChecked()};
    }
};

TEST_F(UndoTest, EveryChangeUndoesAndRedoesInTurn) {
    // An opened mission is one step as well.
    MissionChoices opened;
    opened.aircraftType = {3, 3, 20, 21};
    opened.weather = 3;
    opened.description = QStringLiteral("Opened");
    const QString path = QDir(game->path()).filePath(QStringLiteral("Savedata/UndoOpen.msn"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(missionBytes(opened));
    }
    const TargetRecord& target = ui.mapPage->targets()[140];

    std::vector<Shown> states = {shown()};
    const std::vector<std::function<void()>> changes = {
        [&] { ui.aircraftPage->onAircraftCellReleased(3, 1); }, // my aircraft
        [&] {
            ui.aircraftPage->onBoardPointerMoved(0, 10000, 973 * 3 + 400); // the weather row
            ui.aircraftPage->onOptionCellReleased(3, 1);
        },
        [&] { ui.groundStartCheck->click(); },
        [&] {
            tabTo(ui.descriptionEdit);
            type(QStringLiteral("Raid"));
            key(Qt::Key_Tab); // the burst ends with the focus
        },
        [&] {
            ui.aircraftPage->onBoardPointerMoved(0, 10000, 400); // the number of planes
            ui.aircraftPage->onOptionCellReleased(0, 2);
        },
        [&] { ui.pickRoleButtons[0]->click(); }, // the role a map pick sets
        [&] {
            ui.mapPage->onMapPointerMoved(target.x(), target.y());
            ui.mapPage->onMapClicked(); // the target
        },
        [&] { ui.mapPage->onMapClicked(); }, // the home base
        [&] { ASSERT_TRUE(window->openMissionFile(path)); },
        [&] {
            tabTo(ui.missionFileNameEdit);
            type(QStringLiteral("Undone"));
        },
        [&] { ui.aircraftPage->onAircraftCellReleased(7, 1); }, // support aircraft
        [&] { ui.aircraftPage->onAircraftCellReleased(7, 2); }, // a right click: the next slot
    };
    for (const auto& change : changes) {
        change();
        ASSERT_NE(shown(), states.back()) << states.size();
        states.push_back(shown());
    }
    EXPECT_EQ((*window->document().undoStack()).count(), static_cast<int>(changes.size()));

    // Ctrl+Z back to the start, wherever the focus is, then Ctrl+Shift+Z and Ctrl+Y forward.
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(shown(), states[i]) << "after undoing step " << i + 1;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        key(i % 2 ? Qt::Key_Y : Qt::Key_Z,
            i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(shown(), states[i]) << "after redoing step " << i;
    }
}

// The window's undo and redo commands name the step they undo or redo.
TEST_F(UndoTest, TheUndoCommandNamesTheChange) {
    const auto command = [&](const QKeySequence& keys) -> QAction* {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->shortcuts().contains(keys))
                return action;
        return nullptr;
    };
    QAction* undo = command(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = command(QKeySequence(Qt::CTRL | Qt::Key_Y));
    ASSERT_TRUE(undo && redo);
    const struct {
        std::function<void()> change;
        const char* undoText;
    } steps[] = {
        {[&] {
             ui.aircraftPage->onBoardPointerMoved(0, 10000, 973 * 3 + 400); // the weather row
             ui.aircraftPage->onOptionCellReleased(3, 1);
         },
         "Undo Weather"},
        {[&] { ui.groundStartCheck->click(); }, "Undo Groundstart"},
        {[&] { ui.aircraftPage->onAircraftCellReleased(3, 1); }, "Undo My Aircraft"},
        {[&] { key(Qt::Key_R, Qt::ControlModifier); }, "Undo Random mission"},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(undo->text(), QString::fromLatin1(step.undoText));
    }
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Random mission"));
    EXPECT_EQ(undo->text(), QStringLiteral("Undo My Aircraft"));
}

TEST_F(UndoTest, TypingIsOneStepPerBurst) {
    const QUndoStack& history = (*window->document().undoStack());
    tabTo(ui.descriptionEdit);
    type(QStringLiteral("Dawn"));
    EXPECT_EQ(history.count(), 1);
    key(Qt::Key_Tab, Qt::ShiftModifier); // focus out: the burst ends
    tabTo(ui.descriptionEdit);
    key(Qt::Key_End);
    type(QStringLiteral(" raid"));
    EXPECT_EQ(history.count(), 2);
    ui.aircraftPage->onAircraftCellReleased(0, 1); // another change between two bursts
    EXPECT_EQ(history.count(), 3);

    // Ctrl+Z in the box is the window's undo, not the box's own.
    ui.descriptionEdit->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->document().choices().aircraftType[0], 9);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.descriptionEdit->text(), QStringLiteral("Dawn"));
    EXPECT_EQ(window->document().choices().description, QStringLiteral("Dawn"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.descriptionEdit->text(), QStringLiteral("New Mission"));
    EXPECT_EQ(window->document().record(), encodeMission(MissionChoices{}));
}

TEST_F(UndoTest, NoStepWithoutAChange) {
    const QUndoStack& history = (*window->document().undoStack());
    ui.aircraftPage->onAircraftCellPressed(5, 4); // the middle button's overview
    ui.aircraftPage->onAircraftCellReleased(5, 4);
    ui.aircraftPage->onBoardPointerMoved(0, 10000, 400);
    ui.nationButtons[0]->click(); // the indicator is no choice
    tabTo(ui.missionFileNameEdit);
    type(QStringLiteral("X"));
    key(Qt::Key_Backspace);
    type(QStringLiteral("MyNewMission")); // typed and back to the same name
    EXPECT_EQ(history.count(), 0);
    EXPECT_FALSE(history.canUndo());
}

} // namespace
