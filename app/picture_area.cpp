// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_area.h"

#include "click_label.h"
#include "widget_helpers.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(QSizeF designSize, QWidget* parent)
    : QWidget(parent), designSize(designSize) {
    setMouseTracking(true);
    // paintEvent covers every pixel, with the picture or the window colour, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureArea::setPicture(const QImage& picture) {
    // Copies of one image share a cacheKey. A repeat is skipped only while a picture is shown;
    // while the area is empty, every call repaints.
    if (picture.cacheKey() == image.cacheKey() && !image.isNull())
        return; // the same picture again: nothing to repaint
    image = picture;
    update();
}

void PictureArea::setFocusCell(const QRectF& designRect) {
    if (designRect == focusCell)
        return;
    focusCell = designRect;
    // The outline is drawn only with focus, so without it the cell is just stored and appears on
    // the repaint that focusInEvent asks for.
    if (hasFocus())
        update();
}

void PictureArea::announceCell(int index, bool moved) {
    // With no assistive client active, no event is built.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    if (moved) {
        // A move is reported as focus on child `index`; otherwise NameChanged makes the reader
        // take up the same cell's new text.
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    QAccessibleEvent name(this, QAccessible::NameChanged);
    name.setChild(index);
    QAccessible::updateAccessibility(&name);
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Above one device pixel a logical pixel, the picture is filtered rather than blown up in
    // blocks; at 1x it is drawn exactly as it always was.
    if (devicePixelRatioF() != 1.0)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (image.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(rect(), image);
    if (!hasFocus() || focusCell.isEmpty())
        return;
    // Design units to widget pixels: a design 14400 wide shown 720 pixels wide gives sx 0.05, so a
    // cell whose left is 2880 starts at x 144.
    const double sx = width() / designSize.width(), sy = height() / designSize.height();
    const QRectF cell(focusCell.left() * sx, focusCell.top() * sy, focusCell.width() * sx,
                      focusCell.height() * sy);
    // Inset by a pixel on each side, the outline stays inside the cell rather than on its edges.
    drawFocusOutline(painter, cell.adjusted(1, 1, -1, -1));
}

QPointF PictureArea::toDesign(QPointF px) const {
    // The inverse of paintEvent's scale: with a design 14400 wide on a widget 720 wide, x 36
    // becomes 720.
    return {px.x() * designSize.width() / width(), px.y() * designSize.height() / height()};
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toDesign(event->position());
    // For a move, Qt reports no button as the cause, even while one is held.
    emit mouseMoved(buttonCode(event->button()), p.x(), p.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toDesign(event->position());
    emit mouseReleased(buttonCode(event->button()), p.x(), p.y());
}

bool PictureArea::isBoardKey(int key, Qt::KeyboardModifiers modifiers) {
    // Shift is not excluded, so Shift with an arrow still counts as a board key.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Backspace:
    case Qt::Key_M:
        return true;
    default:
        return false;
    }
}

void PictureArea::keyPressEvent(QKeyEvent* event) {
    // Every other key goes to QWidget, which passes it on to the parent.
    if (!isBoardKey(event->key(), event->modifiers())) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit keyPressed(event->key(), event->isAutoRepeat());
}

void PictureArea::keyReleaseEvent(QKeyEvent* event) {
    if (!isBoardKey(event->key(), event->modifiers())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    emit keyReleased(event->key(), event->isAutoRepeat());
}

void PictureArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The repaint here draws the focus outline; the one in focusOutEvent removes it.
    emit focusEntered();
    update();
}

void PictureArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
