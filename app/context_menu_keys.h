// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

// Shift+F10 and the Menu key open the context menu of the focused control of `window`: a text
// box's own menu, or, for every control without one (the board, the map, the buttons), the
// window's menu at the control. Installed on the application, since the platform sends the Menu
// key to the focused control as a context menu event of its own.
class ContextMenuKeys : public QObject {
public:
    ContextMenuKeys(QWidget* window, std::function<void(const QPoint& globalPosition)> windowMenu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool isOwnWidget(const QObject* object) const;
    void openMenuOf(QWidget* control);

    QWidget* window;
    std::function<void(const QPoint&)> windowMenu;
};
