/*
 * Undo steps for the window's choices, and the keys that reach them. A ChoiceChange is pushed
 * after a change has already been made, so it skips the redo that pushing calls. Later it applies
 * its before or after snapshot through the callback. Typing in the same box within the same burst
 * merges into one step, matched through id() and the burst number. WindowUndoKeys filters the text
 * boxes' events so that the window's undo shortcuts reach the window instead of the boxes.
 */
#include "choice_history.h"

#include <QKeyEvent>

ChoiceChange::ChoiceChange(ChoiceSnapshot before, ChoiceSnapshot after, ChoiceEdit edit, int burst,
                           std::function<void(const ChoiceSnapshot&)> apply)
    : before(std::move(before)), after(std::move(after)), edit(edit), burst(burst),
      apply(std::move(apply)) {}

void ChoiceChange::undo() {
    apply(before);
}

void ChoiceChange::redo() {
    if (!pushed) {
        pushed = true; // QUndoStack::push redoes at once; the window already shows `after`
        return;
    }
    apply(after);
}

bool ChoiceChange::mergeWith(const QUndoCommand* other) {
    // Only a change of the same kind and burst merges, so typing in the file name box never joins
    // a description step. Other's id of -1 keeps QUndoStack from offering those changes for
    // merging at all.
    const auto* next = dynamic_cast<const ChoiceChange*>(other);
    if (!next || next->edit != edit || next->burst != burst)
        return false;
    after = next->after;
    // An obsolete command is dropped by the undo stack, so "ab" typed and erased within one burst
    // leaves no step.
    setObsolete(after == before); // typed and erased again: no step at all
    return true;
}

bool WindowUndoKeys::isUndoKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           event->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

bool WindowUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // Ignoring the override while consuming the event means the box does not claim the key, so the
    // window's undo or redo shortcut receives it.
    if (event->type() == QEvent::ShortcutOverride && isUndoKey(static_cast<QKeyEvent*>(event))) {
        event->ignore(); // not the box's: the window's shortcut takes it
        return true;
    }
    return QObject::eventFilter(watched, event);
}
