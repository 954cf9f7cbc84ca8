#pragma once

#include "mission_choices.h"

#include <QObject>
#include <QString>
#include <QUndoCommand>

#include <functional>

class QKeyEvent;

// Everything undo and redo bring back: the choices and the two names the map page shows for
// the target and the home base (the home base's name is shown without " (Airfield)" until
// the user picks one, so the names do not follow from the choices).
struct ChoiceSnapshot {
    MissionChoices choices;
    QString targetName;
    QString homeBaseName;
    bool operator==(const ChoiceSnapshot&) const = default;
};

// What kind of edit made a change: typing in the description or the file name box merges
// with the typing before it while the burst lasts; every other change is a step of its own.
enum class ChoiceEdit { Other = -1, Description = 1, FileName = 2 };

// One step of the undo history: the snapshots before and after a change of the user's.
// Pushing it does not apply anything (the change has already been made); undo and redo
// apply a snapshot through `apply`, which must not record a change of its own.
class ChoiceChange : public QUndoCommand {
public:
    ChoiceChange(ChoiceSnapshot before, ChoiceSnapshot after, ChoiceEdit edit, int burst,
                 std::function<void(const ChoiceSnapshot&)> apply);

    void undo() override;
    void redo() override;
    [[nodiscard]] int id() const override { return static_cast<int>(edit); }
    // Merges the next edit of the same box within the same burst.
    bool mergeWith(const QUndoCommand* other) override;

private:
    ChoiceSnapshot before;
    ChoiceSnapshot after;
    ChoiceEdit edit;
    int burst;
    std::function<void(const ChoiceSnapshot&)> apply;
    bool pushed = false;
};

// Keeps the undo keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) away from the text boxes' own undo, so
// that the window's history undoes their edits with every other change.
class WindowUndoKeys : public QObject {
public:
    using QObject::QObject;
    [[nodiscard]] static bool isUndoKey(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
