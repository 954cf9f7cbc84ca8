// SPDX-License-Identifier: GPL-3.0-or-later
// The map page, offscreen, driven with wheel, mouse and key events: zoom, pan, picking at a
// zoom, search, airfields and the route.
#include "announcer.h"
#include "demo_game.h"
#include "main_window.h"
#include "map_page_fixture.h"
#include "map_view.h"
#include "support/temporary_game.h"
#include "target_overlay.h"
#include "target_search.h"
#include "world_frame.h"
#include "world_map.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST_F(MapPageTest, ZoomRevealsAHiddenTargetThatAClickPicksAndResetRestoresTheMap) {
    // The specified map: the cached picture with the target circles drawn over it.
    QFile cache(QDir(game->path()).filePath(QStringLiteral("MyWorld.bmp")));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    QImage specified = decodeWorldMapCache(cache.readAll());
    {
        QPainter painter(&specified);
        drawTargets(painter, ui.mapPage->targets());
    }
    const QImage atStart = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(atStart, specified);
    const TargetTable& targets = ui.mapPage->targets();
    // A target that a later one covers at the whole world, but not at 8x.
    int hidden = -1;
    for (std::size_t r = 0; r < targets.size() && hidden < 0; ++r) {
        const double x = targets[r].x(), y = targets[r].y();
        if (hoverTarget(targets, {}, x, y).record != int(r) &&
            hoverTarget(targets, {}, x, y, 8).record == int(r))
            hidden = int(r);
    }
    ASSERT_GE(hidden, 0) << "the demo game has no crowded spot";
    const QPointF spot = pixelOf(hidden);
    move(spot);
    EXPECT_NE(ui.mapPage->hoveredTarget(), hidden);

    wheel(spot, 6); // six notches: 8x around the pointer
    EXPECT_NEAR(view->viewport().zoom(), 8.0, 1e-9);
    const QPointF zoomedSpot = pixelOf(hidden);
    move(zoomedSpot);
    EXPECT_EQ(ui.mapPage->hoveredTarget(), hidden);
    EXPECT_TRUE(ui.hoverNameLabel->text().startsWith(targets[std::size_t(hidden)].name));
    // The label follows the pointer: right of it and above, at the same distance as at 1x.
    EXPECT_NEAR(ui.mapHoverLabel->x() - zoomedSpot.x(), 12.4, 1.0);

    ASSERT_TRUE(ui.pickRoleButtons[1]->isChecked()); // "My Home Base"
    QTest::mouseClick(view, Qt::LeftButton, {}, zoomedSpot.toPoint());
    EXPECT_EQ(window->document().choices().homeBaseIndex, hidden);
    EXPECT_EQ(recordAt(saveMission(QStringLiteral("Zoomed")), 301), hidden);

    // A left drag pans and picks nothing; so does a middle drag; keys zoom and pan.
    const double left = view->viewport().visibleWorld().left();
    const MissionChoices before = window->document().choices();
    drag(QPointF(500, 300), QPointF(560, 300), Qt::LeftButton);
    EXPECT_LT(view->viewport().visibleWorld().left(), left);
    drag(QPointF(500, 300), QPointF(500, 240), Qt::MiddleButton);
    EXPECT_EQ(window->document().choices().targetIndex, before.targetIndex);
    EXPECT_EQ(window->document().choices().homeBaseIndex, before.homeBaseIndex);
    EXPECT_TRUE(ui.pickRoleButtons[0]->isChecked());

    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_NEAR(view->viewport().zoom(), 8.0 * std::sqrt(2.0), 1e-9);
    const double top = view->viewport().visibleWorld().top();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_GT(view->viewport().visibleWorld().top(), top);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_EQ(view->viewport().zoom(), 16.0);

    // Reset: the whole world, pixel for pixel as at the start, and hit for hit.
    move(QPointF(1, 1)); // off every target: the following label is empty
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_TRUE(view->viewport().isWholeWorld());
    EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_RGB32), specified);
    move(spot);
    EXPECT_NE(ui.mapPage->hoveredTarget(), hidden);

    // Zooming out with the wheel stops at the whole world; "0" resets as well.
    wheel(spot, 3);
    wheel(spot, -10);
    EXPECT_TRUE(view->viewport().isWholeWorld());
    wheel(spot, 2);
    QTest::keyClick(view, Qt::Key_0);
    EXPECT_TRUE(view->viewport().isWholeWorld());
}

TEST_F(MapPageTest, SearchPicksHomeBaseAndTargetLikeAClick) {
    const TargetTable& targets = ui.mapPage->targets();
    // Names found by their own lower-case text alone.
    std::vector<int> unique;
    for (std::size_t r = 0; r < targets.size() && unique.size() < 2; ++r) {
        const QString query = targets[r].name.toLower();
        const auto matches = searchTargets(targets, query);
        if (!query.isEmpty() && matches.size() == 1)
            unique.push_back(int(r));
    }
    ASSERT_EQ(unique.size(), 2u);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(window->focusWidget(), ui.targetSearchEdit);
    QTest::keyClicks(ui.targetSearchEdit, targets[std::size_t(unique[0])].name.toLower());
    QTest::keyClick(ui.targetSearchEdit, Qt::Key_Return);
    EXPECT_EQ(window->document().choices().homeBaseIndex, unique[0]);
    // Named as a click names a home base: "(Airfield)" only for an airfield.
    const bool airfield = window->document().tables().airfieldFlags.at(std::size_t(unique[0]));
    EXPECT_EQ(ui.pickedNameLabels[1]->text(),
              targets[std::size_t(unique[0])].name +
                  (airfield ? QStringLiteral(" (Airfield)") : QString()));
    EXPECT_NEAR(view->viewport().zoom(), 8.0, 1e-9);
    EXPECT_TRUE(view->rect().contains(pixelOf(unique[0]).toPoint()));
    EXPECT_EQ(view->marks().found, unique[0]);
    // The focus stays in the search box; the pick is told to screen readers.
    const auto* announcer = control<Announcer>(*window, QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    // With the bearing, and the warnings the pick raised after it.
    EXPECT_TRUE(announcer->lastAnnouncement().startsWith(
        ui.pickedNameLabels[1]->text() +
        ", picked as my home base; now picking my mission target. " + ui.bearingLabel->text()))
        << announcer->lastAnnouncement().toStdString();

    // The second from the list of matches: Return there picks once.
    ui.targetSearchEdit->clear();
    QTest::keyClicks(ui.targetSearchEdit, targets[std::size_t(unique[1])].name.toUpper());
    QWidget* matches = ui.targetSearchEdit->completer()->popup();
    ASSERT_TRUE(matches->isVisible());
    QTest::keyClick(matches, Qt::Key_Down);
    QTest::keyClick(matches, Qt::Key_Return);
    EXPECT_TRUE(ui.pickRoleButtons[1]->isChecked());
    EXPECT_EQ(window->document().choices().homeBaseIndex, unique[0]);
    EXPECT_EQ(window->document().choices().targetIndex, unique[1]);
    EXPECT_EQ(ui.pickedNameLabels[0]->text(), targets[std::size_t(unique[1])].name);
    EXPECT_TRUE(announcer->lastAnnouncement().startsWith(
        ui.pickedNameLabels[0]->text() +
        ", picked as my mission target; now picking my home base. " + ui.bearingLabel->text()))
        << announcer->lastAnnouncement().toStdString();

    const QByteArray bytes = saveMission(QStringLiteral("Found"));
    ASSERT_EQ(bytes.size(), 400);
    EXPECT_EQ(recordAt(bytes, 289), unique[1]);
    EXPECT_EQ(recordAt(bytes, 301), unique[0]);

    // The bearing names the route from the base to the target.
    const TargetRecord& base = targets[std::size_t(unique[0])];
    const TargetRecord& target = targets[std::size_t(unique[1])];
    const auto bearing =
        bearingDegrees(QPointF(base.x(), base.y()), QPointF(target.x(), target.y()));
    ASSERT_TRUE(bearing.has_value());
    EXPECT_EQ(ui.bearingLabel->text(),
              QStringLiteral("Bearing from home base to target: %1\u00B0").arg(*bearing));
}

TEST_F(MapPageTest, AirfieldsOnlyHidesTheOtherTargetsWhilePickingTheHomeBase) {
    const TargetTable& targets = ui.mapPage->targets();
    // A target that is named at its own position but is no airfield.
    int other = -1;
    for (std::size_t r = 0; r < targets.size() && other < 0; ++r) {
        ui.mapPage->onMapPointerMoved(targets[r].x(), targets[r].y());
        if (ui.mapPage->hoveredTarget() == int(r) &&
            !ui.hoverNameLabel->text().endsWith(QStringLiteral(" (Airfield)")))
            other = int(r);
    }
    ASSERT_GE(other, 0);
    ASSERT_TRUE(ui.pickRoleButtons[1]->isChecked());
    ui.airfieldsOnlyCheck->click();
    view->centreOn(QPointF(targets[std::size_t(other)].x(), targets[std::size_t(other)].y()), 16);
    move(pixelOf(other));
    EXPECT_NE(ui.hoverNameLabel->text(), targets[std::size_t(other)].name);

    // For the mission target every target counts again.
    ui.pickRoleButtons[0]->click();
    move(pixelOf(other));
    EXPECT_EQ(ui.hoverNameLabel->text(), targets[std::size_t(other)].name);

    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_FALSE(ui.airfieldsOnlyCheck->isChecked());
}

// "Airfields only": a click on empty ground never picks the hidden target named last; a click on
// an airfield still picks it.
std::vector<bool> demoAirfields(std::size_t targetCount) {
    std::vector<bool> flags(targetCount);
    for (const int record : demo::airfieldTargets())
        flags[std::size_t(record)] = true;
    return flags;
}

TEST_F(MapPageTest, AClickNeverPicksAHiddenTarget) {
    const TargetTable& targets = ui.mapPage->targets();
    const std::vector<bool> airfields = demoAirfields(targets.size());
    int town = -1;
    int field = -1;
    for (std::size_t r = 0; r < targets.size(); ++r) {
        ui.mapPage->onMapPointerMoved(targets[r].x(), targets[r].y());
        if (ui.mapPage->hoveredTarget() == int(r))
            (airfields[r] ? field : town) = int(r);
    }
    ASSERT_GE(town, 0);
    ASSERT_GE(field, 0);
    ASSERT_TRUE(ui.pickRoleButtons[1]->isChecked());
    const int homeBefore = window->document().choices().homeBaseIndex;
    const QPointF townAt(targets[std::size_t(town)].x(), targets[std::size_t(town)].y());

    // Named at 1x, then hidden by the box: the click on empty ground picks nothing.
    move(pixelOf(town));
    ASSERT_EQ(ui.mapPage->hoveredTarget(), town);
    ui.airfieldsOnlyCheck->click();
    view->centreOn(townAt, 16);
    move(QPointF(2, 2));
    button(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton);
    button(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton);
    EXPECT_EQ(window->document().choices().homeBaseIndex, homeBefore);

    view->centreOn(QPointF(targets[std::size_t(field)].x(), targets[std::size_t(field)].y()), 16);
    move(pixelOf(field));
    button(QEvent::MouseButtonPress, pixelOf(field), Qt::LeftButton);
    button(QEvent::MouseButtonRelease, pixelOf(field), Qt::LeftButton);
    EXPECT_EQ(window->document().choices().homeBaseIndex, field);
}

// The search ignores accents, says when nothing matches, and Return while the home base is
// picked takes the first airfield among the matches.
TEST_F(MapPageTest, SearchFoldsAccentsAndPrefersAirfieldsForTheHomeBase) {
    const TargetTable& targets = ui.mapPage->targets();
    const std::vector<bool> airfields = demoAirfields(targets.size());
    ASSERT_TRUE(ui.pickRoleButtons[1]->isChecked());
    QTest::keyClicks(ui.targetSearchEdit, QStringLiteral("a"));
    const std::vector<TargetMatch> matches = searchTargets(targets, QStringLiteral("a"));
    ASSERT_GT(matches.size(), 2u);
    ASSERT_FALSE(airfields[std::size_t(matches.front().record)]) << "the demo game's first match";
    QTest::keyClick(ui.targetSearchEdit, Qt::Key_Return);
    const int home = window->document().choices().homeBaseIndex;
    EXPECT_TRUE(airfields[std::size_t(home)]) << targets[std::size_t(home)].name.toStdString();
    EXPECT_EQ(home, preferredMatch(matches, &airfields));

    ui.targetSearchEdit->clear();
    QTest::keyClicks(ui.targetSearchEdit, QStringLiteral("zzqx"));
    EXPECT_EQ(ui.bearingLabel->text(), QStringLiteral("No target matches \"zzqx\""));
    QTest::keyClick(ui.targetSearchEdit, Qt::Key_Return);
    EXPECT_EQ(window->document().choices().homeBaseIndex, home);
}

// With the cached map present the terrain is read when first zooming in; when it cannot be
// read, the user is told once and the view stays whole.
TEST(MapPageTerrain, MissingTerrainIsReportedOnceAndTheViewStaysWhole) {
    ensureApplication();
    testsupport::TemporaryGame game;
    ASSERT_TRUE(game.made());
    MainWindow(game.path()).start(); // the first start writes MyWorld.bmp
    ASSERT_TRUE(QFile::remove(QDir(game.path()).filePath(QStringLiteral("eaw.tm"))));
    MainWindow window(game.path());
    window.start();
    window.showMapPage();
    QSignalSpy failures(&window, &MainWindow::failureShown);
    for (int notch = 0; notch < 3; ++notch)
        mapevents::wheel(WindowControls(window).mapView, QPointF(400, 300), 1);
    ASSERT_EQ(failures.count(), 1);
    const QString message = failures.at(0).at(0).toString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Zoom is unavailable: ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("eaw.tm"))) << message.toStdString();
    EXPECT_TRUE(WindowControls(window).mapView->viewport().isWholeWorld());
}

} // namespace
