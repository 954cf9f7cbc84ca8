// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map page of the offscreen main window, and the wheel, mouse and key events a user gives
// the map view.
#include "map_view.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWheelEvent>

namespace mapevents {

inline void wheel(MapView* view, QPointF at, int notches) {
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}
// A pointer movement with `buttons` held.
inline void move(MapView* view, QPointF at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}
// A press (holding `which` afterwards) or a release of `which`.
inline void button(MapView* view, QEvent::Type type, QPointF at, Qt::MouseButton which) {
    QMouseEvent event(type, at, view->mapToGlobal(at), which,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(which)
                                                       : Qt::MouseButtons(Qt::NoButton),
                      Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

} // namespace mapevents

// The main window in the shared demo game, showing the map page.
class MapPageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->showMapPage();
        view = ui.mapView;
    }

    [[nodiscard]] QPointF pixelOf(int record) const {
        const TargetRecord& t = ui.mapPage->targets()[static_cast<std::size_t>(record)];
        return view->toWidget(QPointF(t.x(), t.y()));
    }
    void wheel(QPointF at, int notches) { mapevents::wheel(view, at, notches); }
    void move(QPointF at, Qt::MouseButtons buttons = Qt::NoButton) {
        mapevents::move(view, at, buttons);
    }
    void button(QEvent::Type type, QPointF at, Qt::MouseButton which) {
        mapevents::button(view, type, at, which);
    }
    void drag(QPointF from, QPointF to, Qt::MouseButton which) {
        button(QEvent::MouseButtonPress, from, which);
        for (int step = 1; step <= 4; ++step)
            move(from + (to - from) * step / 4.0, which);
        button(QEvent::MouseButtonRelease, to, which);
    }
    // The saved mission file's bytes.
    QByteArray saveMission(const QString& name) {
        ui.missionFileNameEdit->setText(name);
        window->saveMission();
        QFile file(QDir(game->path()).filePath(QStringLiteral("Savedata/%1.msn").arg(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static int recordAt(const QByteArray& bytes, int firstByte) {
        return std::uint8_t(bytes[firstByte - 1]) | std::uint8_t(bytes[firstByte]) << 8;
    }

    MapView* view = nullptr;
};
