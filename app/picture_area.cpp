#include "picture_area.h"

#include "click_label.h"

#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(QSizeF designSize, QWidget* parent)
    : QWidget(parent), designSize(designSize) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureArea::setPicture(const QImage& picture) {
    if (picture.cacheKey() == image.cacheKey() && !image.isNull())
        return; // the same picture again: nothing to repaint
    image = picture;
    update();
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(rect(), image);
}

QPointF PictureArea::toDesign(QPointF px) const {
    return {px.x() * designSize.width() / width(), px.y() * designSize.height() / height()};
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toDesign(event->position());
    emit mouseMoved(buttonCode(event->button()), p.x(), p.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toDesign(event->position());
    emit mouseReleased(buttonCode(event->button()), p.x(), p.y());
}
