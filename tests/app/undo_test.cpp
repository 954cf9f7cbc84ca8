// Undo and redo of the window's choices: every change one step, typing one step per burst.
#include "window_fixture.h"

#include "click_label.h"
#include "map_view.h"
#include "qt_print.h"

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
    bool operator==(const Shown&) const = default;
};

class UndoTest : public ActiveWindowTest {
protected:
    Shown shown() const {
        return {window->record().toBytes(),
                window->choices(),
                window->summary(),
                window->pickedNameLabels[0]->text(),
                window->pickedNameLabels[1]->text(),
                window->descriptionEdit->text(),
                window->missionFileNameEdit->text(),
                window->groundStartCheck->isChecked(),
                window->aircraftCells[3]->text(),
                window->mapView->marks().target,
                window->mapView->marks().homeBase};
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
    const TargetRecord& target = window->targets()[140];

    std::vector<Shown> states = {shown()};
    const std::vector<std::function<void()>> changes = {
        [&] { window->onAircraftCellReleased(3, 1); }, // my aircraft
        [&] {
            window->onBoardPointerMoved(0, 10000, 973 * 3 + 400); // the weather row
            window->onOptionCellReleased(3, 1);
        },
        [&] { window->groundStartCheck->click(); },
        [&] {
            tabTo(window->descriptionEdit);
            type(QStringLiteral("Raid"));
            key(Qt::Key_Tab); // the burst ends with the focus
        },
        [&] {
            window->onBoardPointerMoved(0, 10000, 400); // the number of planes
            window->onOptionCellReleased(0, 2);
        },
        [&] {
            window->onMapPointerMoved(target.x(), target.y());
            window->pickRoleButtons[0]->click();
            window->onMapClicked(); // the target
        },
        [&] { window->onMapClicked(); }, // the home base
        [&] { ASSERT_TRUE(window->openMissionFile(path)); },
        [&] {
            tabTo(window->missionFileNameEdit);
            type(QStringLiteral("Undone"));
        },
        [&] { window->onAircraftCellReleased(7, 1); }, // support aircraft
    };
    for (const auto& change : changes) {
        change();
        ASSERT_NE(shown(), states.back()) << states.size();
        states.push_back(shown());
    }
    EXPECT_EQ(window->choiceHistory().count(), static_cast<int>(changes.size()));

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

TEST_F(UndoTest, TypingIsOneStepPerBurst) {
    const QUndoStack& history = window->choiceHistory();
    tabTo(window->descriptionEdit);
    type(QStringLiteral("Dawn"));
    EXPECT_EQ(history.count(), 1);
    key(Qt::Key_Tab, Qt::ShiftModifier); // focus out: the burst ends
    tabTo(window->descriptionEdit);
    key(Qt::Key_End);
    type(QStringLiteral(" raid"));
    EXPECT_EQ(history.count(), 2);
    window->onAircraftCellReleased(0, 1); // another change between two bursts
    EXPECT_EQ(history.count(), 3);

    // Ctrl+Z in the box is the window's undo, not the box's own.
    window->descriptionEdit->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->choices().aircraftType[0], 9);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->descriptionEdit->text(), QStringLiteral("Dawn"));
    EXPECT_EQ(window->choices().description, QStringLiteral("Dawn"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->descriptionEdit->text(), QStringLiteral("New Mission"));
    EXPECT_EQ(window->record(), encodeMission(MissionChoices{}));
}

TEST_F(UndoTest, NoStepWithoutAChange) {
    const QUndoStack& history = window->choiceHistory();
    window->onAircraftCellReleased(5, 2); // right click: moves on, chooses nothing
    window->onAircraftCellPressed(5, 4);  // the middle button's overview
    window->onAircraftCellReleased(5, 4);
    window->onBoardPointerMoved(0, 10000, 400);
    window->nationButtons[0]->click(); // the indicator is no choice
    tabTo(window->missionFileNameEdit);
    type(QStringLiteral("X"));
    key(Qt::Key_Backspace);
    type(QStringLiteral("MyNewMission")); // typed and back to the same name
    EXPECT_EQ(history.count(), 0);
    EXPECT_FALSE(history.canUndo());
}

} // namespace
