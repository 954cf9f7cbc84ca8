#include "map_view.h"

#include "world_frame.h"
#include "world_map.h"

#include <QMouseEvent>
#include <QPainter>

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::setMap(const QImage& map) {
    image = map;
    update();
}

QPointF MapView::toWorld(QPointF px) const {
    return viewToWorld(px, QSizeF(size()));
}

QPointF MapView::toWidget(QPointF world) const {
    return worldToView(world, QSizeF(size()));
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRgb bg = qRgb(MapBackgroundColour & 0xFF, (MapBackgroundColour >> 8) & 0xFF,
                         (MapBackgroundColour >> 16) & 0xFF);
    if (image.isNull())
        painter.fillRect(rect(), QColor(bg));
    else
        painter.drawImage(0, 0, image); // unscaled, at the top-left corner
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF world = toWorld(event->position());
    emit mouseMoved(world.x(), world.y());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
