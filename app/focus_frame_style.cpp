// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

void FocusFrameStyle::install() {
    // The check keeps a second call from wrapping the proxy in another proxy. The new proxy's base
    // style is created from the current style's name.
    if (!dynamic_cast<FocusFrameStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

// The style's focus colour, the highlight darkened, but opaque and never lighter than a
// lightness of 120 of 255.
QColor FocusFrameStyle::frameColour(const QPalette& palette) {
    // darker(125) divides the colour's value by 1.25. If the result still has a lightness above
    // 120, the lightness is set to 120 with hue and saturation kept: a lightness of 150 becomes
    // 120, while 100 stays.
    QColor colour = palette.highlight().color().darker(125);
    if (colour.lightness() > 120)
        colour.setHsl(colour.hslHue(), colour.hslSaturation(), 120);
    return colour;
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    // Other primitives, and focus frames drawn without a keyboard focus change, are left entirely
    // to the base style.
    if (element != PE_FrameFocusRect || !(option->state & State_KeyboardFocusChange)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The style's light fill, then the line over it.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->save();
    // Antialiasing is off so the 1-pixel line falls on whole pixels. save and restore leave the
    // caller's painter state unchanged.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(frameColour(option->palette), 1));
    // A 1-pixel pen reaches one pixel past a rect's right and bottom edges, so shrinking the rect
    // by one keeps the line inside option->rect.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QRect FocusFrameStyle::subElementRect(SubElement element, const QStyleOption* option,
                                      const QWidget* widget) const {
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    // The left edge moves one pixel left, but never below 0, so the frame stays inside the widget.
    if (element == SE_RadioButtonFocusRect || element == SE_CheckBoxFocusRect)
        rect.setLeft(std::max(rect.left() - 1, 0));
    return rect;
}
