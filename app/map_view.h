#pragma once

#include <QImage>
#include <QWidget>

// The map view: shows the world map image and reports the pointer in world units.
class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);

    void setMap(const QImage& image);
    [[nodiscard]] QImage& map() { return image; } // drawn on by the target overlay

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
