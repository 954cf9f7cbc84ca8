// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "click_label.h"

#include <QAbstractButton>

class QAction;

// A command of the window shown as its label (bordered, or plain like "Mission description":
// the look of the window design), with a button laid over it for the keyboard and for screen
// readers: the button takes the focus with Tab, Space or Enter triggers the command, and
// assistive tools see a button named after the command that they can press. The button draws
// nothing but a focus frame while it has the focus; a click on the label triggers the command.
class CommandLabel : public ClickLabel {
    Q_OBJECT
public:
    enum class Look { Bordered, Plain };
    CommandLabel(QAction* action, QWidget* parent, QRect geometry, Look look = Look::Bordered);

    [[nodiscard]] QAction* action() const { return command; }
    [[nodiscard]] QAbstractButton* button() const { return focusButton; }
    // Sets the tooltip and the description for screen readers, naming the shortcut.
    void setTip(const QString& tip);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* command;
    QAbstractButton* focusButton;
};
