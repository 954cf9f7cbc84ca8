// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that acts on the mouse: the command labels and the board cells.
// Button codes are 1 left, 2 right, 4 middle.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent);

    // Draws a border and centres the text, as the command labels do.
    void makeCommand();

signals:
    void clicked();
    void pressed(int button);
    void released(int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The button code of a Qt mouse button: 1 left, 2 right, 4 middle, 0 otherwise.
[[nodiscard]] int buttonCode(Qt::MouseButton button);
