// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QKeyEvent;

// Keeps the undo keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) away from the text boxes' own undo, so
// that the mission's history undoes their edits with every other change.
class TextBoxUndoKeys : public QObject {
public:
    using QObject::QObject;
    [[nodiscard]] static bool isUndoKey(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
