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
    // The view's own picture: its background colour wherever the map does not reach, the map
    // at the top-left corner, unscaled, whatever its size.
    image = QImage(MapViewWidthPx, MapViewHeightPx, QImage::Format_RGB32);
    image.fill(rgbFromBgr(MapBackgroundColour));
    QPainter painter(&image);
    painter.drawImage(0, 0, map);
    painter.end();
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
    painter.fillRect(rect(), QColor(rgbFromBgr(MapBackgroundColour)));
    painter.drawImage(0, 0, image);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF world = toWorld(event->position());
    emit mouseMoved(world.x(), world.y());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
