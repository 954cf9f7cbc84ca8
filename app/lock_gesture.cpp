// SPDX-License-Identifier: GPL-3.0-or-later
#include "lock_gesture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

LockGesture::LockGesture(QWidget* control, std::function<void()> toggle, bool keysOnly)
    : QObject(control), toggle(std::move(toggle)), keysOnly(keysOnly) {
    control->installEventFilter(this);
}

QString LockGesture::hint() {
    return tr("Shift+click or Shift+L locks or unlocks it for a random mission (Ctrl+R)");
}

QString LockGesture::marked(const QString& name, bool locked) {
    return locked ? tr("%1 (locked)").arg(name) : name;
}

bool LockGesture::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Exactly Shift is required; Shift with Ctrl or another modifier passes through.
        if (key->key() != Qt::Key_L || key->modifiers() != Qt::ShiftModifier)
            return false;
        // Auto-repeats are consumed without toggling, so holding the keys toggles once.
        if (!key->isAutoRepeat())
            toggle();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (keysOnly || mouse->button() != Qt::LeftButton ||
            !(mouse->modifiers() & Qt::ShiftModifier))
            return false;
        // Press, double-click and release are all consumed so the control never sees the click,
        // but only the release toggles, which gives one toggle per click.
        if (event->type() == QEvent::MouseButtonRelease)
            toggle();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
