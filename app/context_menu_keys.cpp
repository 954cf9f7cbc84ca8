// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_menu_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {
// Only an unmodified Menu key or Shift alone with F10 counts; for example, Ctrl+Shift+F10 does
// not.
bool isMenuKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

// Text boxes have a menu of their own (cut, copy, paste ...).
bool hasOwnMenu(const QWidget* control) {
    // A text box whose context menu is turned off has no menu of its own, so it gets the window's
    // menu like any other control.
    return control->contextMenuPolicy() != Qt::NoContextMenu &&
           control->contextMenuPolicy() != Qt::PreventContextMenu &&
           (qobject_cast<const QLineEdit*>(control) ||
            qobject_cast<const QAbstractSpinBox*>(control));
}
} // namespace

ContextMenuKeys::ContextMenuKeys(QWidget* window,
                                 std::function<void(const QPoint& globalPosition)> windowMenu)
    : QObject(window), window(window), windowMenu(std::move(windowMenu)) {
    // Parented to the window, so it is destroyed with it. The filter sees events for every object
    // in the application; isOwnWidget narrows them to this window.
    qApp->installEventFilter(this);
}

bool ContextMenuKeys::isOwnWidget(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    // Non-widgets, and widgets of other top-level windows such as dialogs and popups, are passed
    // over.
    return widget && widget->window() == window;
}

bool ContextMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isOwnWidget(watched) &&
        isMenuKey(static_cast<QKeyEvent*>(event))) {
        // The key press is consumed even when it auto-repeats, so holding the key opens a single
        // menu. Without a focused control, the window itself is used.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            openMenuOf(window->focusWidget() ? window->focusWidget() : window);
        return true;
    }
    if (event->type() == QEvent::ContextMenu && isOwnWidget(watched) &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        auto* control = static_cast<QWidget*>(watched);
        // A text box gets its event unless a popup is already open. That includes the event
        // openMenuOf sends, which passes through this same filter.
        if (hasOwnMenu(control) && !QApplication::activePopupWidget())
            return false;
        // The key's menu is open already, or the control has none: the window's.
        if (!QApplication::activePopupWidget())
            openMenuOf(control);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ContextMenuKeys::openMenuOf(QWidget* control) {
    // QRect::center rounds down: a 200×30 control has its centre at (99, 14).
    const QPoint centre = control->rect().center();
    if (hasOwnMenu(control)) {
        // A synthetic keyboard context menu event makes the text box build and show its own menu
        // at its centre.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, control->mapToGlobal(centre));
        QCoreApplication::sendEvent(control, &menu);
        return;
    }
    windowMenu(control->mapToGlobal(centre));
}
