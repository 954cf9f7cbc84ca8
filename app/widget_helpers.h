// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>

// Small helpers for building the main window's pages.

// The caption of the label above the mission file name box.
[[nodiscard]] inline QString fileNameCaption() {
    return QCoreApplication::translate("AircraftPage", "MSN file filename");
}

[[nodiscard]] inline QLabel* makeLabel(const QString& text, QWidget* parent, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

inline void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The keyboard focus outline: black outside, yellow inside, so that one of its colours stands
// out from whatever lies under it (at least 4:1 against any colour).
inline void drawFocusOutline(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::yellow, 2));
    painter.drawRect(rect.adjusted(3, 3, -3, -3));
    painter.restore();
}
