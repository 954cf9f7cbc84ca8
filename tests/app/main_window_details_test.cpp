// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the details a user notices: the splash at start-up, the map of another
// size, the nation indicator, the captions after saving and after the report, the nation frame.
#include "click_label.h"
#include "main_window.h"
#include "map_view.h"
#include "picture_area.h"
#include "splash_window.h"
#include "support/temporary_game.h"
#include "twips.h"
#include "window_fixture.h"
#include "world_frame.h"
#include "world_map.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records which windows are shown and hidden, in order, and when the splash is first painted.
class ShowHideLog : public QObject {
public:
    ShowHideLog() { qApp->installEventFilter(this); }
    ~ShowHideLog() override { qApp->removeEventFilter(this); }
    QStringList events;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const QString painted = QStringLiteral("splash painted");
        if (event->type() == QEvent::Paint && qobject_cast<SplashWindow*>(object) &&
            !events.contains(painted))
            events << painted;
        const bool show = event->type() == QEvent::Show;
        if ((show || event->type() == QEvent::Hide) && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow()) {
            const QString who = qobject_cast<SplashWindow*>(object) ? QStringLiteral("splash")
                                : qobject_cast<MainWindow*>(object) ? QStringLiteral("main")
                                                                    : QString();
            if (!who.isEmpty())
                events << who + (show ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        }
        return false;
    }
};

class MainWindowDetails : public WindowTest {
protected:
    // Left click on aircraft cell `cell` (shown first by hovering it).
    void chooseAircraft(int cell) {
        moveOverBoard(2316 * (cell % 4) + 1200, 1338 * (cell / 4) + 600);
        ClickLabel* label = ui.aircraftCells[static_cast<std::size_t>(cell)];
        ASSERT_TRUE(label->isVisible()) << cell;
        QTest::mouseClick(label, Qt::LeftButton);
    }
    [[nodiscard]] int checkedNation() const {
        for (int n = 0; n < 3; ++n)
            if (ui.nationButtons[static_cast<std::size_t>(n)]->isChecked())
                return n;
        return -1;
    }
};

// With the cached map present the splash window is still shown first and hidden before the main
// window appears; start-up does not stop to draw it. A map build draws it before it starts.
TEST(MainWindowStartUp, TheSplashIsShownOnEveryStart) {
    ensureApplication();
    testsupport::TemporaryGame game;
    ASSERT_TRUE(game.made());
    {
        const ShowHideLog log;
        MainWindow(game.path()).start(); // builds the map
        ASSERT_GE(log.events.size(), 2);
        EXPECT_EQ(log.events.mid(0, 2), (QStringList{"splash shown", "splash painted"}));
    }
    ASSERT_TRUE(QFile::exists(QDir(game.path()).filePath(WorldMapCacheName)));
    const ShowHideLog log;
    MainWindow window(game.path());
    window.start();
    EXPECT_EQ(log.events, (QStringList{"splash shown", "splash hidden", "main shown"}));
    ASSERT_NE(window.splash(), nullptr);
    EXPECT_EQ(window.splash()->message(),
              QStringLiteral("Please wait a little while whilst I build the target map"));
}

// A valid cached map of another size: the view shows its background colour wherever the map
// does not reach, and the target circles are drawn over the whole view.
TEST(MainWindowStartUp, AMapOfAnotherSizeLeavesTheBackgroundAndKeepsTheCircles) {
    ensureApplication();
    testsupport::TemporaryGame game;
    ASSERT_TRUE(game.made());
    const QRgb mapColour = qRgb(200, 10, 10);
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(mapColour);
    ASSERT_TRUE(small.save(QDir(game.path()).filePath(WorldMapCacheName), "BMP"));

    MainWindow window(game.path());
    window.start();
    // What the view shows: the circles are drawn over the picture when the view paints.
    const QImage shown =
        WindowControls(window).mapView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(MapViewWidthPx, MapViewHeightPx));
    EXPECT_EQ(shown.pixel(10, 10), mapColour);
    const QRgb background = rgbFromBgr(MapBackgroundColour);
    EXPECT_EQ(background, qRgb(0, 128, 128));
    int backgroundPixels = 0, circlePixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (x < 100 && y < 50)
                continue;
            backgroundPixels += shown.pixel(x, y) == background;
            circlePixels += shown.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_GT(backgroundPixels, shown.width() * shown.height() / 2);
    EXPECT_GT(circlePixels, 1000) << "the circles outside the small map";
    EXPECT_EQ(backgroundPixels + circlePixels, shown.width() * shown.height() - 100 * 50);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), background);
}

TEST_F(MainWindowDetails, TheNationChangesOnlyWhenMyAircraftChanges) {
    ASSERT_EQ(window->document().choices().aircraftType[0], 9);
    ASSERT_EQ(checkedNation(), 1);
    ui.nationButtons[0]->click(); // German, by hand
    chooseAircraft(9);            // the same aircraft again
    EXPECT_EQ(checkedNation(), 0);
    for (int slot = 1; slot < 4; ++slot)
        chooseAircraft(3); // slots 1-3 never change it
    EXPECT_EQ(checkedNation(), 0);
    chooseAircraft(3); // another aircraft for my slot
    EXPECT_EQ(checkedNation(), 2);
}

TEST_F(MainWindowDetails, SavingKeepsTheCommandsCaption) {
    ui.missionFileNameEdit->setText(QStringLiteral("CaptionKept"));
    QTest::mouseClick(ui.saveCommand, Qt::LeftButton);
    ASSERT_TRUE(
        QFile::exists(QDir(game->path()).filePath(QStringLiteral("Savedata/CaptionKept.msn"))));
    EXPECT_EQ(ui.saveCommand->text(), QStringLiteral("Make *.msn mission"));
    EXPECT_TRUE(ui.saveCommand->toolTip().contains(QStringLiteral("CaptionKept.msn")));
}

TEST_F(MainWindowDetails, TheFileNameCaptionComesBackExactlyAfterTheReport) {
    ClickLabel* caption = ui.fileNameLabel;
    const QImage before = caption->grab().toImage();
    const QRect geometry = caption->geometry();
    const QFont font = caption->font();
    EXPECT_LE(caption->sizeHint().width(), caption->width()) << "the caption fits its label";

    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    ASSERT_TRUE(caption->text().contains(QStringLiteral("THE RESULTS OF THE LAST MISSION")));

    // Hovering the board outside the report still shows the cells there.
    moveOverBoard(1200, 10000);
    ClickLabel* bottomLeft = ui.aircraftCells[28];
    EXPECT_TRUE(bottomLeft->isVisible());
    EXPECT_FALSE(caption->geometry().intersects(bottomLeft->geometry()));
    moveOverBoard(10400, 10500); // the anti-aircraft row, right of the report
    EXPECT_TRUE(ui.optionCells[10]->isVisible());

    // The pointer goes through the report to the board; the cell it shows there is shown
    // whole, and the report moves away from it.
    const QPoint middle = caption->geometry().center();
    EXPECT_EQ(ui.aircraftPage->childAt(middle), ui.boardPicture);
    const QPoint underReport = ui.boardPicture->mapFrom(ui.aircraftPage, middle);
    moveOverBoard(underReport.x() * 15.0, underReport.y() * 15.0);
    std::vector<QWidget*> shown;
    for (QWidget* cell : ui.aircraftCells)
        if (cell->isVisible())
            shown.push_back(cell);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_FALSE(caption->geometry().intersects(shown[0]->geometry()));
    EXPECT_EQ(ui.aircraftPage->childAt(shown[0]->geometry().center()), shown[0]);
    // The logbook link sits in the caption's own place, off the report.
    const auto* link = window->findChild<QLabel*>(QStringLiteral("logbookLink"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->geometry(), geometry);
    EXPECT_TRUE(link->isVisible());

    QTest::mouseClick(ui.reportCommand, Qt::LeftButton); // closes it
    EXPECT_EQ(caption->text(), QStringLiteral("MSN file filename"));
    EXPECT_FALSE(link->isVisible());
    EXPECT_EQ(caption->geometry(), geometry);
    EXPECT_EQ(caption->font(), font);
    EXPECT_EQ(caption->grab().toImage(), before);
}

TEST_F(MainWindowDetails, TheNationButtonsSitInsideTheirFrame) {
    EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 8.25);
    const int tops[] = {120, 405, 690};
    for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const QRadioButton* button = ui.nationButtons[n];
        // The design's place where the font leaves room below the caption and the button
        // before: never above it, lower by less than a line, never shorter.
        EXPECT_GE(button->geometry().top(), twips(tops[n]));
        EXPECT_LT(button->geometry().top(), twips(tops[n]) + button->fontMetrics().height());
        EXPECT_GE(button->geometry().height(), twips(195));
        EXPECT_TRUE(ui.nationBox->rect().contains(button->geometry()));
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect text =
            button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        EXPECT_LE(text.left() + button->fontMetrics().horizontalAdvance(button->text()),
                  button->width())
            << "the caption is cut: " << text.left() << " + "
            << button->fontMetrics().horizontalAdvance(button->text());
    }
}

} // namespace
