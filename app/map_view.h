#pragma once

#include <QImage>
#include <QWidget>

// The map view: shows the world map image and reports the pointer in world units.
class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);

    // Shows `image` at the top-left corner, unscaled, on the view's background colour.
    void setMap(const QImage& image);
    // The view's picture, the view's size (989 x 623): the map on the background colour, and
    // what the target overlay drew over it.
    [[nodiscard]] QImage& map() { return image; }

    // World position of a point of the widget, and the widget point of a world position.
    [[nodiscard]] QPointF toWorld(QPointF px) const;
    [[nodiscard]] QPointF toWidget(QPointF world) const;

signals:
    void mouseMoved(double x, double y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image;
};
