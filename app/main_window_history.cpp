// Undo and redo of every change of a choice, one QUndoStack of snapshots.
#include "main_window.h"

#include "picture_area.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {
// Typing after this pause starts a new undo step.
constexpr int BurstPauseMs = 1000;
} // namespace

void MainWindow::createHistory() {
    history = new QUndoStack(this);
    auto* undoKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(undoKeys, &QShortcut::activated, this, &MainWindow::undo);
    auto* redoKeys = new QShortcut(this);
    redoKeys->setKeys(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoKeys, &QShortcut::activated, this, &MainWindow::redo);

    auto* boxKeys = new WindowUndoKeys(this);
    for (QLineEdit* box : {descriptionEdit, missionFileNameEdit}) {
        box->installEventFilter(boxKeys);
        connect(box, &QLineEdit::editingFinished, this, [this] { lastEdit = ChoiceEdit::Other; });
    }
}

ChoiceSnapshot MainWindow::snapshot() const {
    return {mission, pickedNameLabels[0]->text(), pickedNameLabels[1]->text()};
}

void MainWindow::undo() {
    history->undo();
}

void MainWindow::redo() {
    history->redo();
}

void MainWindow::recordChange(ChoiceEdit edit) {
    if (applyingSnapshot)
        return;
    ChoiceSnapshot now = snapshot();
    if (now == recorded)
        return;
    const bool sameBurst = edit != ChoiceEdit::Other && edit == lastEdit && editPause.isValid() &&
                           editPause.elapsed() < BurstPauseMs;
    if (!sameBurst)
        ++editBurst;
    lastEdit = edit;
    editPause.start();
    history->push(new ChoiceChange(recorded, now, edit, editBurst,
                                   [this](const ChoiceSnapshot& s) { restoreSnapshot(s); }));
    recorded = std::move(now);
}

void MainWindow::restoreSnapshot(const ChoiceSnapshot& s) {
    applySnapshot(s);
    recorded = s;
    lastEdit = ChoiceEdit::Other;
}

// Every control as if the user had made these choices. The boxes' change handlers would each
// rebuild the record from half-set choices, so they are held back and the record is rebuilt
// once at the end. The nation indicator follows only a change of the player's own aircraft.
void MainWindow::applySnapshot(const ChoiceSnapshot& s) {
    applyingSnapshot = true;
    if (s.choices.aircraftType[0] != mission.aircraftType[0])
        nationButtons[static_cast<std::size_t>(nationForAircraft(s.choices.aircraftType[0]))]
            ->setChecked(true);
    mission = s.choices;
    pickedNameLabels[0]->setText(s.targetName);
    pickedNameLabels[1]->setText(s.homeBaseName);
    {
        const QSignalBlocker groundStart(groundStartCheck);
        const QSignalBlocker description(descriptionEdit);
        const QSignalBlocker fileName(missionFileNameEdit);
        groundStartCheck->setChecked(mission.groundStart);
        if (descriptionEdit->text() != mission.description)
            descriptionEdit->setText(mission.description);
        if (missionFileNameEdit->text() != mission.fileName)
            missionFileNameEdit->setText(mission.fileName);
    }
    hideAllCells();
    updateMission();
    updateMapMarks();
    if (boardPicture->hasFocus())
        showBoardFocus(); // the focus cell shows its new value
    applyingSnapshot = false;
}
