// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_view.h"

#include "widget_helpers.h"
#include "world_frame.h"
#include "world_map.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double ZoomStep = 1.4142135623730951; // a wheel notch or a key: two steps double
constexpr double DragThreshold = 4;             // pixels a press moves before it pans
constexpr double KeyPanFraction = 0.125;        // of the view, per arrow key

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent), view(QSizeF(MapViewWidthPx, MapViewHeightPx)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
}

void MapView::setMap(const QImage& map) {
    if (map.size() == QSize(MapViewWidthPx, MapViewHeightPx) &&
        map.format() == QImage::Format_RGB32) {
        image = map; // fills the view: shown as it is
        update();
        return;
    }
    // The view's own picture: its background colour wherever the map does not reach, the map
    // at the top-left corner, unscaled, whatever its size.
    image = QImage(MapViewWidthPx, MapViewHeightPx, QImage::Format_RGB32);
    image.fill(rgbFromBgr(MapBackgroundColour));
    QPainter painter(&image);
    painter.drawImage(0, 0, map);
    painter.end();
    update();
}

void MapView::setTargets(const TargetTable* targetTable, const TargetMask* airfieldFlags) {
    targets = targetTable;
    airfields = airfieldFlags;
    update();
}

void MapView::setMarks(const MapMarks& marks) {
    mapMarks = marks;
    update();
}

void MapView::setTerrain(std::shared_ptr<const TerrainColours> tiles) {
    terrain = std::move(tiles);
    terrainImage = {};
    update();
}

void MapView::setTerrainLoader(TerrainLoader loader) {
    terrainLoader = std::move(loader);
}

void MapView::setSideTint(const QImage& tint) {
    sideTintImage = tint;
    update();
}

void MapView::setPaintHandler(PaintHandler handler) {
    paintHandler = std::move(handler);
}

// A loader that failed has said so once; the view stays whole until a new map brings terrain.
bool MapView::terrainReady() {
    if (!terrain && terrainLoader) {
        terrain = terrainLoader();
        if (!terrain)
            terrainLoader = nullptr;
    }
    return terrain && !terrain->isEmpty();
}

void MapView::zoomAt(QPointF px, double factor) {
    if (factor > 1 && !terrainReady())
        return;
    const MapViewport before = view;
    view.zoomAt(px, factor);
    if (!(view == before))
        afterViewChange();
}

void MapView::panBy(QPointF deltaPx) {
    const MapViewport before = view;
    view.panBy(deltaPx);
    if (!(view == before))
        afterViewChange();
}

void MapView::centreOn(QPointF world, double zoom) {
    if (zoom > 1 && !terrainReady())
        zoom = 1;
    view.centreOn(world, zoom);
    afterViewChange();
}

void MapView::resetView() {
    view.reset();
    update();
    emit viewReset();
}

void MapView::afterViewChange() {
    update();
    emit viewChanged();
    // The pointer now lies over another world point, or at another radius.
    if (rect().contains(pointer.toPoint()))
        emit mouseMoved(toWorld(pointer).x(), toWorld(pointer).y());
}

QPointF MapView::toWorld(QPointF px) const {
    return view.viewToWorld(px);
}

QPointF MapView::toWidget(QPointF world) const {
    return view.worldToView(world);
}

const QImage& MapView::zoomedTerrain() {
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels(qRound(width() * ratio), qRound(height() * ratio));
    if (terrainImage.size() != devicePixels || !(terrainView == view) ||
        terrainImage.devicePixelRatio() != ratio) {
        terrainImage = QImage(devicePixels, QImage::Format_RGB32);
        terrain->render(view.visibleWorld(), terrainImage);
        terrainImage.setDevicePixelRatio(ratio);
        terrainView = view;
    }
    return terrainImage;
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!view.isWholeWorld() && terrain)
        painter.drawImage(QPointF(0, 0), zoomedTerrain());
    else if (image.isNull())
        painter.fillRect(rect(), QColor(rgbFromBgr(MapBackgroundColour)));
    else
        painter.drawImage(0, 0, image); // unscaled, at the top-left corner
    if (!sideTintImage.isNull())
        painter.drawImage(
            QRectF(toWidget(QPointF(MapLeft, MapTop)), toWidget(QPointF(MapRight, MapBottom))),
            sideTintImage);
    if (!targets)
        return;
    static const TargetMask noAirfields;
    const TargetMask& airfieldFlags = airfields ? *airfields : noAirfields;
    drawTargets(painter, *targets, view, mapMarks.shownTargets(airfieldFlags));
    drawMapMarks(painter, *targets, airfieldFlags, view, mapMarks);
    if (hasFocus() && focusShown)
        drawFocusOutline(painter, rect());
}

// The outline shows once the keyboard is used on the map: the focus came with Tab, or a key
// was pressed on it. The focus the map takes with its page leaves the picture as it was.
void MapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    focusShown = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
}

void MapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    focusShown = false;
    update();
}

void MapView::resizeEvent(QResizeEvent*) {
    view.setViewSize(QSizeF(size()));
}

void MapView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomAt(event->position(), std::pow(ZoomStep, notches));
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    pressedButton = event->button();
    dragFrom = event->position();
    dragging = false;
    if (paintHandler && pressedButton == Qt::LeftButton)
        paintHandler(toWorld(event->position()), false);
}

// A left or middle press pans once it has moved a few pixels, and only in a zoomed view: over
// the whole world, where there is nothing to pan, the pointer names what it is over whatever
// button is held, and a left click that slips still picks.
void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    pointer = position;
    if (paintHandler && pressedButton == Qt::LeftButton) {
        const QPointF world = toWorld(position);
        paintHandler(world, false);
        emit mouseMoved(world.x(), world.y());
        return;
    }
    const bool panButton = pressedButton == Qt::LeftButton || pressedButton == Qt::MiddleButton;
    if (panButton && !dragging && !view.isWholeWorld()) {
        const QPointF moved = position - dragFrom;
        dragging = std::hypot(moved.x(), moved.y()) > DragThreshold;
    }
    if (dragging) {
        setCursor(Qt::ClosedHandCursor);
        const QPointF delta = position - dragFrom;
        dragFrom = position;
        panBy(delta);
        return;
    }
    const QPointF world = toWorld(position);
    emit mouseMoved(world.x(), world.y());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasDrag = dragging;
    if (paintHandler && event->button() == Qt::LeftButton && pressedButton == Qt::LeftButton) {
        pressedButton = Qt::NoButton;
        paintHandler(toWorld(event->position()), true);
        return;
    }
    if (event->button() == pressedButton) {
        pressedButton = Qt::NoButton;
        dragging = false;
        unsetCursor();
    }
    if (event->button() == Qt::LeftButton && !wasDrag &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    if (!focusShown) {
        focusShown = true;
        update();
    }
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QPointF step(width() * KeyPanFraction, height() * KeyPanFraction);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAt(centre, ZoomStep);
        break;
    case Qt::Key_Minus:
        zoomAt(centre, 1 / ZoomStep);
        break;
    case Qt::Key_Left:
        panBy(QPointF(step.x(), 0));
        break;
    case Qt::Key_Right:
        panBy(QPointF(-step.x(), 0));
        break;
    case Qt::Key_Up:
        panBy(QPointF(0, step.y()));
        break;
    case Qt::Key_Down:
        panBy(QPointF(0, -step.y()));
        break;
    case Qt::Key_0:
    case Qt::Key_Home:
        resetView();
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        emit cursorStepped(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    case Qt::Key_Space:
        if (paintHandler) { // painting the sides of the war: Space paints at the centre
            paintHandler(toWorld(centre), true);
            break;
        }
        emit cursorChosen();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit cursorChosen();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    emit viewKeyPressed();
}
