// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

class QAction;

// A command of the window: a button that looks like the window design's label for it (bordered,
// or plain like "Mission description") and follows its QAction: the text, the tooltip naming
// the shortcut, the enabled state. A click, Space, Enter or Return triggers the action. It
// takes the focus with Tab only (a click acts and leaves the focus where it was) and shows a
// focus frame while it has it. Assistive tools see one push button named after the command,
// described by its tooltip.
class CommandButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { Bordered, Plain };
    CommandButton(QAction* action, QWidget* parent, QRect geometry, Look look = Look::Bordered);

    [[nodiscard]] QAction* action() const { return command; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followAction();

    QAction* command;
    Look look;
};
