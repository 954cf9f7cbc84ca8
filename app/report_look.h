// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

// How the last mission's report looks where it is laid over a page: white bold lines, centred, on
// a dark panel with a frame. It lets the pointer through to what lies under it and never takes
// the keyboard focus. Only properties of a label as the window makes it are changed.
inline void applyReportLook(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont reportFont = label->parentWidget() ? label->parentWidget()->font() : label->font();
    reportFont.setPointSize(11);
    reportFont.setBold(true);
    label->setFont(reportFont);
    QPalette panel = label->palette();
    panel.setColor(QPalette::Window, QColor(0, 0, 0, 215));
    panel.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(panel);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(2);
    label->setMargin(12);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}
