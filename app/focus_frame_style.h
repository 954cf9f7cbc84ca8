// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The platform's style with focus frames that stand out: the frame of a focused command, option
// or check box is drawn in the style's own focus colour made opaque (at least 3:1 against the
// window's grey and against the frame's own light fill), and an option's or check box's frame
// begins a pixel further left, so that its text lies inside it. Frames show only with the
// keyboard focus, so the pages look as they always did until a key moves the focus.
class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Puts the style on the application unless it is there already.
    static void install();
    // The frame's line colour for `palette`.
    [[nodiscard]] static QColor frameColour(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    [[nodiscard]] QRect subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget = nullptr) const override;
};
