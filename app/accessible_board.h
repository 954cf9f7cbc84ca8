// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>

// The cells of a board of pictures as assistive tools see them: the board is a list whose
// items are its cells, the focus cell is the focused item, and a cell can be pressed.
class AccessibleBoard {
public:
    struct Cell {
        QString name;
        QRectF rect; // in the board's pixels
        bool selected = false;
        bool locked = false; // kept by random missions: said after the name
    };
    virtual ~AccessibleBoard() = default;
    [[nodiscard]] virtual int accessibleCellCount() const = 0;
    [[nodiscard]] virtual Cell accessibleCell(int index) const = 0;
    [[nodiscard]] virtual int accessibleFocusCell() const = 0;
    // A click on the cell, which becomes the focus cell; button 1 left, 2 right.
    virtual void pressAccessibleCell(int index, int button) = 0;
};

// Installs the interfaces that assistive tools see for the window's own widgets: the main
// window as a frame, the map page as a panel, the map as a graphic, the board as a list and the
// announcer as a notification.
void installAccessibleInterfaces();
