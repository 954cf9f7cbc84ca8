// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_button.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

CommandButton::CommandButton(QAction* action, QWidget* parent, QRect geometry, Look look)
    : QAbstractButton(parent), command(action), look(look) {
    setGeometry(geometry);
    // The palette's roles of a label, so that the command keeps the colours of its page.
    setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::Window);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // a click acts at once and leaves the focus where it was
    setContextMenuPolicy(Qt::PreventContextMenu); // a right click opens no menu of the window's
    followAction();
    connect(action, &QAction::changed, this, &CommandButton::followAction);
    connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
}

void CommandButton::followAction() {
    setText(command->text());
    QString tip = command->toolTip(); // the text when the action has no tooltip of its own
    if (!command->shortcut().isEmpty())
        tip = tr("%1 (%2)", "a command's tooltip: what it does, then its shortcut")
                  .arg(tip, command->shortcut().toString(QKeySequence::NativeText));
    setToolTip(tip);
    setAccessibleDescription(tip);
    setEnabled(command->isEnabled());
}

// Drawn as a label is: the bordered look is a one-pixel box with the text centred in it, the
// plain one the text alone, left and centred vertically; greyed while the command is disabled.
void CommandButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyle* style = this->style();
    QRect textArea = rect();
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (look == Look::Bordered) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.frameShape = QFrame::Box;
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        style->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
        textArea.adjust(frame.lineWidth, frame.lineWidth, -frame.lineWidth, -frame.lineWidth);
        alignment = Qt::AlignCenter;
    }
    QStyleOption option;
    option.initFrom(this);
    style->drawItemText(&painter, textArea,
                        alignment | Qt::TextExpandTabs | Qt::TextForceLeftToRight, option.palette,
                        isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}
