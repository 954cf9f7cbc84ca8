// SPDX-License-Identifier: GPL-3.0-or-later
// The map page where its features meet: the middle button over the whole world, targets that
// share a name in the search's list, a cached map that no longer matches the terrain, and when
// the bearing and the route show.
#include "demo_game.h"
#include "map_marks.h"
#include "map_page_fixture.h"
#include "support/files.h"
#include "support/temporary_game.h"
#include "world_frame.h"
#include "world_map.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStringListModel>

namespace {

using testsupport::TemporaryGame;

// Over the whole world nothing can pan: holding the middle button, the pointer names what it
// is over as with no button. In a zoomed view a press pans once the pointer has moved.
TEST_F(MapPageTest, TheMiddleButtonNamesTargetsOverTheWholeWorldAndPansOnlyWhenZoomed) {
    const TargetTable& targets = ui.mapPage->targets();
    int named = -1; // a target the pointer names over its own circle
    for (std::size_t r = 0; r < targets.size() && named < 0; ++r) {
        move(pixelOf(int(r)));
        if (ui.mapPage->hoveredTarget() == int(r))
            named = int(r);
    }
    ASSERT_GE(named, 0);
    const QPointF ground(2, 2); // the corner: no target
    move(ground);
    ASSERT_TRUE(ui.hoverNameLabel->text().isEmpty());
    const MissionChoices before = window->document().choices();
    const MapViewport whole = view->viewport();

    button(QEvent::MouseButtonPress, ground, Qt::MiddleButton);
    move(pixelOf(named) / 2, Qt::MiddleButton);
    move(pixelOf(named), Qt::MiddleButton);
    EXPECT_TRUE(ui.hoverNameLabel->text().startsWith(targets[std::size_t(named)].name))
        << ui.hoverNameLabel->text().toStdString();
    EXPECT_EQ(ui.mapHoverLabel->text(), ui.hoverNameLabel->text());
    EXPECT_TRUE(view->viewport() == whole);
    button(QEvent::MouseButtonRelease, pixelOf(named), Qt::MiddleButton);
    EXPECT_EQ(window->document().choices(), before) << "the middle button picks nothing";
    EXPECT_TRUE(ui.pickRoleButtons[1]->isChecked());

    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    wheel(centre, 6);
    const MapViewport zoomed = view->viewport();
    ASSERT_FALSE(zoomed.isWholeWorld());
    const double unitsPerPixel = zoomed.visibleWorld().width() / view->width();
    for (const Qt::MouseButton which : {Qt::MiddleButton, Qt::LeftButton}) {
        SCOPED_TRACE(which);
        const MapViewport start = view->viewport();
        button(QEvent::MouseButtonPress, centre, which);
        move(centre + QPointF(2, 1), which); // a hand's tremor is no drag
        EXPECT_TRUE(view->viewport() == start);
        move(centre + QPointF(40, 0), which);
        EXPECT_NEAR(start.visibleWorld().left() - view->viewport().visibleWorld().left(),
                    40 * unitsPerPixel, 1);
        button(QEvent::MouseButtonRelease, centre + QPointF(40, 0), which);
    }
    EXPECT_EQ(window->document().choices(), before) << "a drag picks nothing";
}

// The strip shows the bearing from the start; the route and the airfield squares appear once
// the user works with the map, and go when the whole world comes back with Home.
TEST_F(MapPageTest, TheBearingShowsFromTheStartTheRouteOnceTheMapIsUsed) {
    const MissionChoices& choices = window->document().choices();
    const auto bearing =
        bearingDegrees(*targetPosition(ui.mapPage->targets(), choices.homeBaseIndex),
                       *targetPosition(ui.mapPage->targets(), choices.targetIndex));
    ASSERT_TRUE(bearing.has_value());
    const QString bearingText =
        QStringLiteral("Bearing from home base to target: %1\u00B0").arg(*bearing);
    EXPECT_EQ(ui.bearingLabel->text(), bearingText);
    EXPECT_FALSE(view->marks().shown);
    wheel(pixelOf(choices.targetIndex), 2);
    EXPECT_TRUE(view->marks().shown);
    EXPECT_EQ(ui.bearingLabel->text(), bearingText);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_FALSE(view->marks().shown);
    EXPECT_EQ(ui.bearingLabel->text(), bearingText);
}

// The main window started in a game folder of its own, showing the map page.
struct OwnWindow {
    explicit OwnWindow(const QString& folder) : window(folder) {
        window.start();
        window.showMapPage();
        ui = WindowControls(window);
    }
    MainWindow window;
    WindowControls ui;
};

// Targets sharing a name are listed with where they lie, in a list wide enough to read it, and
// the one chosen is the one picked.
TEST(MapPageSearch, TargetsSharingANameAreToldApartByPlace) {
    TemporaryGame game;
    ASSERT_TRUE(game.made());
    // Two more targets named as the default target, far from it and from each other.
    std::vector<demo::Target> targets = demo::targets();
    const demo::Target named = targets[127];
    for (const std::size_t elsewhere : {std::size_t(10), std::size_t(200)})
        targets.push_back({targets[elsewhere].x, targets[elsewhere].y, named.nameIndex});
    ASSERT_TRUE(
        demo::writeFile(game.path(), QStringLiteral("targets.dat"), demo::targetsFile(targets)));
    OwnWindow own(game.path());
    const QString name = own.ui.mapPage->targets()[127].name;

    QTest::keyClicks(own.ui.targetSearchEdit, name.toLower());
    QAbstractItemView* list = own.ui.targetCompleter->popup();
    ASSERT_TRUE(list->isVisible());
    const QStringList rows =
        static_cast<QStringListModel*>(own.ui.targetCompleter->model())->stringList();
    const QStringList shared = rows.filter(
        QRegularExpression(QStringLiteral("^%1 \\(").arg(QRegularExpression::escape(name))));
    ASSERT_EQ(shared.size(), 3) << rows.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(QSet<QString>(shared.begin(), shared.end()).size(), 3);
    for (const QString& row : shared) {
        EXPECT_TRUE(row.contains(QStringLiteral(" (near ")) &&
                    (row.contains(QStringLiteral(" of the home base)")) ||
                     row.contains(QStringLiteral(", the home base)"))))
            << row.toStdString();
        EXPECT_FALSE(row.contains(QStringLiteral("tile "))) << row.toStdString();
        EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(row))
            << row.toStdString();
    }
    // The third of them, by the keyboard, is the last record.
    const auto third = rows.indexOf(shared[2]);
    for (qsizetype i = 0; i <= third; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(own.window.document().choices().homeBaseIndex, int(targets.size()) - 1);
}

// A cached map older than the terrain it differs from is named at the first zoom, once, with
// the way to mend it; the same cache drawn afresh is never named.
TEST(MapPageCache, AnOutOfDateMapIsNamedOnceAtTheFirstZoom) {
    struct Case {
        const char* name;
        bool editTerrain; // heights raised around the default target after the map was drawn
        int messages;
    };
    const Case cases[] = {{"the terrain touched, not changed", false, 0},
                          {"the terrain edited after the map was drawn", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryGame game;
        ASSERT_TRUE(game.made());
        OwnWindow(game.path()); // the first start draws MyWorld.bmp
        const QString heights = game.filePath(QStringLiteral("eaw16.hm"));
        QByteArray bytes = testsupport::readFile(heights);
        const demo::Target around = demo::targets()[127];
        const int column = int((around.x - MapLeft) / TileSize);
        const int row = int((around.y - MapTop) / TileSize);
        for (int r = row - 10; c.editTerrain && r < row + 10; ++r)
            for (int col = column - 10; col < column + 10; ++col)
                bytes[2 * (r * TilesAcross + col) + 1] = char(0x7F);
        ASSERT_TRUE(testsupport::writeFile(heights, bytes));
        QFile file(heights);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                     QFileDevice::FileModificationTime));
        file.close();

        OwnWindow own(game.path());
        QSignalSpy messages(&own.window, &MainWindow::failureShown);
        const QPointF centre(400, 300);
        mapevents::wheel(own.ui.mapView, centre, 2);
        EXPECT_FALSE(own.ui.mapView->viewport().isWholeWorld()) << "the terrain is good";
        ASSERT_EQ(messages.count(), c.messages);
        QTest::keyClick(own.ui.mapView, Qt::Key_Home);
        mapevents::wheel(own.ui.mapView, centre, 2);
        EXPECT_EQ(messages.count(), c.messages) << "said once";
        if (c.messages == 0)
            continue;
        const QString message = messages.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(QStringLiteral("MyWorld.bmp is out of date")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\"Make a new map\" draws it again")))
            << message.toStdString();

        QTest::mouseClick(own.ui.newMapCommand, Qt::LeftButton);
        OwnWindow redrawn(game.path());
        QSignalSpy after(&redrawn.window, &MainWindow::failureShown);
        mapevents::wheel(redrawn.ui.mapView, centre, 2);
        EXPECT_EQ(after.count(), 0) << "the new map matches the terrain";
    }
}

} // namespace
