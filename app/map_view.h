// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map_marks.h"
#include "map_viewport.h"
#include "target_database.h"
#include "target_overlay.h"
#include "terrain_view.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

// The map view: shows the whole-world map picture, or at a zoom the terrain drawn tile by tile;
// the target circles and the marks over it. Turns the wheel, drags and keys into zoom and pan,
// and reports the pointer in world units. What a zoom shows and where comes from MapViewport.
class MapView : public QWidget {
    Q_OBJECT
public:
    using TerrainLoader = std::function<std::shared_ptr<const TerrainColours>()>;
    // Paints at a world position; `strokeEnd` on the last call of a stroke.
    using PaintHandler = std::function<void(QPointF world, bool strokeEnd)>;

    explicit MapView(QWidget* parent);

    // Shows `image` at the top-left corner, unscaled, on the view's background colour.
    void setMap(const QImage& image);
    [[nodiscard]] const QImage& map() const { return image; }
    // The targets to draw and the airfield flags of their records; both outlive the view.
    void setTargets(const TargetTable* targets, const TargetMask* airfields);
    void setMarks(const MapMarks& marks);
    [[nodiscard]] const MapMarks& marks() const { return mapMarks; }
    // The terrain for zoomed views, or a loader that reads it when first zooming in (null on
    // failure, after telling the user: the view then stays whole and the loader is not asked
    // again).
    void setTerrain(std::shared_ptr<const TerrainColours> terrain);
    void setTerrainLoader(TerrainLoader loader);
    // A picture of a pixel per tile laid over the terrain, under the targets (sideTint); a
    // null image lays nothing.
    void setSideTint(const QImage& tint);
    // While a handler is set, the left button paints instead of picking or panning: the press,
    // every move while it is held and the release call it; Space calls it at the centre of the
    // view. The middle button still pans. An empty handler ends painting.
    void setPaintHandler(PaintHandler handler);

    [[nodiscard]] const MapViewport& viewport() const { return view; }
    void zoomAt(QPointF px, double factor);
    void panBy(QPointF deltaPx);
    void centreOn(QPointF world, double zoom);
    void resetView();

    // World position of a point of the widget, and the widget point of a world position.
    [[nodiscard]] QPointF toWorld(QPointF px) const;
    [[nodiscard]] QPointF toWidget(QPointF world) const;

signals:
    void mouseMoved(double x, double y);
    void clicked();
    void viewChanged(); // zoomed or panned
    void viewReset();   // back to the whole world by the user
    // Keys on the focused map: the view moved by +, -, an arrow or Home; Page Down or Page Up
    // moved the target cursor one target on (1) or back (-1); Return, Enter or Space picks the
    // target under it.
    void viewKeyPressed();
    void cursorStepped(int step);
    void cursorChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The focus outline shows only while the map has the keyboard focus, from the first Tab or
    // key on it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool terrainReady();
    void afterViewChange();
    const QImage& zoomedTerrain();

    QImage image;
    const TargetTable* targets = nullptr;
    const TargetMask* airfields = nullptr;
    MapMarks mapMarks;
    MapViewport view;
    std::shared_ptr<const TerrainColours> terrain;
    TerrainLoader terrainLoader;
    QImage sideTintImage;
    PaintHandler paintHandler;
    QImage terrainImage; // the zoomed terrain at device pixels, for `terrainView`
    MapViewport terrainView{QSizeF(1, 1)};

    QPointF pointer{-1, -1}; // last pointer position over the view
    Qt::MouseButton pressedButton = Qt::NoButton;
    QPointF dragFrom; // where the press, or the last step of a drag, was
    bool dragging = false;
    bool focusShown = false; // the keyboard focus outline is drawn
};
