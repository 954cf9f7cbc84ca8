// SPDX-License-Identifier: GPL-3.0-or-later
#include "click_label.h"

#include <QMouseEvent>

// The codes are distinct bits (1, 2, 4), and any other button maps to 0.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Every button acts here, the right one too: its click opens no menu of the window's.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ClickLabel::makeCommand() {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Emitted for every button, so a press of an unlisted button carries code 0.
    emit pressed(buttonCode(event->button()));
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const int code = buttonCode(event->button());
    // The position is checked at release, so pressing on the label and letting go outside it is no
    // click.
    const bool inside = rect().contains(event->position().toPoint());
    // `released` is always emitted before any `clicked`, whatever the button or position.
    emit released(code);
    if (code == 1 && inside)
        emit clicked();
    event->accept();
}
