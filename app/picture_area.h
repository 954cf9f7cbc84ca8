// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

class AccessibleBoard;

// A picture stretched over the widget (`boardPicture`, the splash's `backgroundPicture`). Pointer
// positions are reported in the design's units of 1/1440 inch relative to the top-left corner.
// Given keyboard focus (the board), it forwards the board's keys and outlines the focus cell.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    PictureArea(QSizeF designSize, QWidget* parent);

    void setPicture(const QImage& image); // a null image clears the area
    [[nodiscard]] const QImage& picture() const { return image; }

    // The cell outlined while the area has keyboard focus, in 1/1440 inch; empty for none.
    void setFocusCell(const QRectF& designRect);

    // The board's cells for assistive tools (set before the area is first shown; null for a
    // plain picture).
    void setAccessibleBoard(AccessibleBoard* board) { cells = board; }
    [[nodiscard]] AccessibleBoard* accessibleBoard() const { return cells; }
    // Tells assistive tools that the focus moved to cell `index` (`moved`), or that the cell's
    // text changed (screen readers hear the change from the announcer); only while the area has
    // the keyboard focus.
    void announceCell(int index, bool moved);

    // The keys forwarded by keyPressed and keyReleased (without Ctrl, Alt or Meta): the arrows,
    // Home, End, Return, Enter, Space, Backspace and M.
    [[nodiscard]] static bool isBoardKey(int key, Qt::KeyboardModifiers modifiers);

signals:
    void mouseMoved(int button, double x, double y);
    void mouseReleased(int button, double x, double y);
    void keyPressed(int key, bool autoRepeat);
    void keyReleased(int key, bool autoRepeat);
    void focusEntered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] QPointF toDesign(QPointF px) const;

    QSizeF designSize;
    QImage image;
    QRectF focusCell;
    AccessibleBoard* cells = nullptr;
};
