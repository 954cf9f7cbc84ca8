#pragma once

#include <QLabel>
#include <QPalette>

// Small helpers for building the main window's pages.

// The caption of the label above the mission file name box.
inline const QString FileNameCaption = QStringLiteral("MSN file filename");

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
