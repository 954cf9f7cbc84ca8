// SPDX-License-Identifier: GPL-3.0-or-later
// The briefing card: what it says, where its map puts the places, and how it crops the world.
#include "briefing_card.h"
#include "briefing_output.h"
#include "briefing_route.h"

#include "game_tables.h"
#include "qt_print.h"
#include "support/application.h"
#include "support/link_swapper.h"
#include "support/temporary_game.h"
#include "terrain_view.h"
#include "world_frame.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A card over the demo game's tables.
class BriefingCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.made());
        tables = loadGameTables(GameFolders(game.path()));
        airfields = airfieldMask(tables.targets, tables.airfields);
        card.aircraftNames = tables.aircraftNames;
        card.targets = &tables.targets;
        card.airfields = &airfields;
        card.terrain =
            std::make_shared<const TerrainColours>(loadTerrainColours(GameFolders(game.path())));
        card.choices.description = QStringLiteral("Dawn raid");
        card.choices.weather = 3;
        card.choices.groundStart = true;
        card.choices.targetIndex = 200;
        card.fileName = QStringLiteral("Raid.msn");
    }
    QPointF position(int record) const {
        const TargetRecord& t = tables.targets[static_cast<std::size_t>(record)];
        return {double(t.x()), double(t.y())};
    }
    testsupport::TemporaryGame game;
    GameTables tables;
    TargetMask airfields;
    BriefingCard card;
};

// Every choice is on the card in words, with the places by name and the airfield marked.
TEST_F(BriefingCardTest, TheCardNamesEveryChoice) {
    const QRectF page(0, 0, 1000, 1419);
    const QStringList lines = briefingLines(card, page);
    const QString text = lines.join(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Dawn raid"));
    EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("Raid.msn")));
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(text.contains(tables.aircraftNames.value(card.choices.aircraftType[slot])))
            << slot;
    for (const char* expected :
         {"My aircraft: Spitfire Mk IX (British), 4 planes", "Enemy aircraft: Bf 109G-6 (German)",
          "Year: 1940", "Weather: Heavy cloud", "Mission type: Sweep", "Friendly skill: Random",
          "AAA: Random", "Ground start"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Target: ") + tables.targetNames[200]));
    EXPECT_TRUE(lines.contains(QStringLiteral("Home base: ") + tables.targetNames[95] +
                               QStringLiteral(" (airfield)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bearing from home base to target: ")));
}

// On the drawn card the home base and the target are marked where the world frame puts them,
// with the route between them.
TEST_F(BriefingCardTest, TheMapMarksBothPlacesAndTheRoute) {
    QImage image(1000, 1419, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawBriefingCard(painter, QRectF(image.rect()), card);
    }
    const CardLayout layout = layOutBriefingCard(card, QRectF(image.rect()));
    const QPoint home = layout.mapPoint(position(95)).toPoint();
    const QPoint target = layout.mapPoint(position(200)).toPoint();
    ASSERT_TRUE(layout.map.contains(home) && layout.map.contains(target));
    EXPECT_EQ(image.pixel(home), qRgb(0, 70, 200)) << "the home base's mark";
    EXPECT_EQ(image.pixel(target), qRgb(200, 0, 0)) << "the target's mark";
    int routePixels = 0;
    for (int i = 20; i <= 80; ++i) {
        const QPointF p = home + (target - home) * (i / 100.0);
        const QRgb pixel = image.pixel(p.toPoint());
        routePixels += qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
    }
    EXPECT_GE(routePixels, 10) << "a dashed red line joins them";
}

// The crop holds both places at the asked aspect with a margin, however they lie, reaching past
// the world's edge by no more than the margin; the card says where the map cannot show them as
// usual.
TEST_F(BriefingCardTest, TheCropHoldsBothPlacesWhereverTheyLie) {
    const QRectF world(MapLeft, MapTop, MapWidth, MapHeight);
    const QPointF corner(MapLeft + 1000, MapTop + 1000);
    const QPointF far(MapRight - 1000, MapBottom - 1000);
    struct Case {
        const char* name;
        QPointF home, target;
        const char* note; // what the card says, or "" for nothing
    };
    const Case cases[] = {
        {"demo route", position(95), position(200), ""},
        {"one place", position(95), position(95), "Home base and target lie at the same place."},
        {"edge of the world", corner, corner + QPointF(4 * TileSize, 2 * TileSize),
         "The map ends at the edge of the world."},
        {"far apart", corner, far, "They lie far apart: the map shows the whole world."},
    };
    const QRectF page(0, 0, 1000, 1419);
    const double inner = 1 - 2 * CropMarginShare;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double aspect = 1.7;
        const QRectF crop = briefingCrop({c.home, c.target}, aspect);
        const QRectF held =
            crop.adjusted(CropMarginShare * crop.width(), CropMarginShare * crop.height(),
                          -CropMarginShare * crop.width(), -CropMarginShare * crop.height());
        EXPECT_TRUE(held.adjusted(-1, -1, 1, 1).contains(c.home) &&
                    held.adjusted(-1, -1, 1, 1).contains(c.target));
        const double widthMargin = CropMarginShare * crop.width();
        const double heightMargin = CropMarginShare * crop.height();
        EXPECT_TRUE(
            world.adjusted(-widthMargin - 1, -heightMargin - 1, widthMargin + 1, heightMargin + 1)
                .contains(crop));
        if (crop.width() < MapWidth / inner - 1 && crop.height() < MapHeight / inner - 1) {
            EXPECT_NEAR(crop.width() / crop.height(), aspect, 1e-6);
        }

        TargetTable targets = {
            TargetRecord::at(qRound(c.home.x()), qRound(c.home.y()), "Home"),
            TargetRecord::at(qRound(c.target.x()), qRound(c.target.y()), "Goal")};
        BriefingCard placed = card;
        placed.targets = &targets;
        placed.airfields = nullptr;
        placed.choices.homeBaseIndex = 0;
        placed.choices.targetIndex = 1;
        const QStringList lines = briefingLines(placed, page);
        const CardLayout layout = layOutBriefingCard(placed, page);
        EXPECT_TRUE(layout.map.adjusted(-1, -1, 1, 1).contains(layout.mapPoint(c.home)));
        if (*c.note) {
            EXPECT_EQ(lines.last(), QString::fromLatin1(c.note));
        } else {
            EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Bearing")));
        }
    }
}

// A card as a picture: the page's size at the asked resolution, drawn and not blank.
TEST_F(BriefingCardTest, PicturesHaveThePagesSize) {
    const QImage a5 = briefingImage(card, CardSize::A5, 100);
    EXPECT_EQ(a5.size(), QSize(583, 827));
    const QImage knee = briefingImage(card, CardSize::Kneeboard, 100);
    EXPECT_EQ(knee.size(), QSize(550, 850));
    EXPECT_NE(a5.pixel(50, 50), a5.pixel(a5.width() / 2, a5.height() * 3 / 4));
}

// The card is written by rename while another program swaps its name with a link to an outside
// file as fast as it can: the outside file is never written; a device is refused.
TEST_F(BriefingCardTest, TheCardIsNeverWrittenThroughALinkOrToADevice) {
    const QString outside = QDir(game.outside()).filePath(QStringLiteral("precious.txt"));
    const QByteArray precious(4096, 'p');
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(precious) == precious.size());
    }
    const QString cardPath = QDir(game.outside()).filePath(QStringLiteral("card.png"));
    ASSERT_EQ(writeBriefingPng(card, CardSize::A5, cardPath, 10), QString());
    int written = 0;
    {
        testsupport::LinkSwapper swapper(cardPath, outside);
        swapper.waitForSwaps(1);
        for (int i = 0; i < 200; ++i)
            written += writeBriefingPng(card, CardSize::A5, cardPath, 10).isEmpty() ? 1 : 0;
        EXPECT_GT(swapper.swapCount(), 1);
    }
    EXPECT_GT(written, 0);
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), precious);

    const QString device = writeBriefingPdf(card, CardSize::A5, QStringLiteral("/dev/full"));
    EXPECT_TRUE(device.contains(QStringLiteral("device, pipe or socket"))) << device.toStdString();
}

} // namespace
