#pragma once

#include <QImage>
#include <QWidget>

// A picture stretched over the widget (`boardPicture`, the splash's `backgroundPicture`). Pointer
// positions are reported in the design's units of 1/1440 inch relative to the top-left corner.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    PictureArea(QSizeF designSize, QWidget* parent);

    void setPicture(const QImage& image); // a null image clears the area
    [[nodiscard]] const QImage& picture() const { return image; }

signals:
    void mouseMoved(int button, double x, double y);
    void mouseReleased(int button, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QPointF toDesign(QPointF px) const;

    QSizeF designSize;
    QImage image;
};
