// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_keys.h"

#include <QKeyEvent>

// Compares against the platform's standard undo and redo sequences and also against Ctrl+Y and
// Ctrl+Shift+Z directly, so both common redo bindings count on every platform.
bool TextBoxUndoKeys::isUndoKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           event->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

bool TextBoxUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // A widget accepts ShortcutOverride to keep a key for itself. Leaving the event ignored and
    // returning true keeps it from the text box, so Qt passes the key on to the window's undo and
    // redo shortcuts.
    if (event->type() == QEvent::ShortcutOverride && isUndoKey(static_cast<QKeyEvent*>(event))) {
        event->ignore(); // not the box's: the window's shortcut takes it
        return true;
    }
    return QObject::eventFilter(watched, event);
}
