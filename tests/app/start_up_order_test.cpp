// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up leaves until it is needed: the map page's strip of tools is built when the page
// is first shown, and the logbook is opened only once the window has been painted.
#include "logbook_store.h"
#include "main_window.h"
#include "map_page.h"
#include "support/application.h"
#include "support/temporary_game.h"
#include "support/wait_until.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StartUpOrder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.made()); }
    [[nodiscard]] QString logbook() const {
        return QDir(game.path()).filePath(QStringLiteral("Savedata/logbook.sqlite"));
    }
    testsupport::TemporaryGame game;
};

TEST_F(StartUpOrder, TheMapToolsAreBuiltWhenTheMapPageIsFirstShown) {
    MainWindow window(game.path());
    window.start();
    auto* page = window.findChild<MapPage*>(QStringLiteral("mapPage"));
    ASSERT_NE(page, nullptr);
    for (const char* tool : {"targetSearchEdit", "airfieldsOnlyCheck", "bearingLabel"})
        EXPECT_EQ(page->findChild<QWidget*>(QString::fromLatin1(tool)), nullptr) << tool;

    window.showMapPage();
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("targetSearchEdit"));
    auto* airfieldsOnly = page->findChild<QCheckBox*>(QStringLiteral("airfieldsOnlyCheck"));
    auto* bearing = page->findChild<QLabel*>(QStringLiteral("bearingLabel"));
    ASSERT_TRUE(search && airfieldsOnly && bearing);
    EXPECT_TRUE(search->isVisible() && airfieldsOnly->isVisible() && bearing->isVisible());
    EXPECT_TRUE(bearing->text().startsWith(QStringLiteral("Bearing from home base to target: ")))
        << bearing->text().toStdString();

    // Tab runs from the pick row through the tools to "Make a new map", as it always did.
    QWidget* from = page->findChild<QRadioButton*>(QStringLiteral("pickRoleButton1"));
    std::vector<QWidget*> next;
    for (QWidget* w = from->nextInFocusChain(); w != from && next.size() < 3;
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            next.push_back(w);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0], search);
    EXPECT_EQ(next[1], airfieldsOnly);
    EXPECT_EQ(next[2]->objectName(), QStringLiteral("newMapCommand"));
}

// Results that arrived while the builder was closed still go into the logbook at the start, but
// only once the window is on the screen: start-up itself opens no database.
// A logbook there from earlier flights is opened (to take up what came while the builder was
// closed) once the window has been painted; the demo game's results.txt, older than any
// logbook, makes none.
TEST_F(StartUpOrder, TheLogbookIsOpenedOnlyAfterTheWindowIsPainted) {
    ASSERT_TRUE(QFile::exists(QDir(game.path()).filePath(QStringLiteral("results.txt"))));
    {
        MainWindow window(game.path());
        window.start();
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 3; ++i) // the first paint, then what it asked for
            QCoreApplication::processEvents();
        EXPECT_FALSE(QFile::exists(logbook())) << "nothing to record: no logbook";
    }
    ASSERT_TRUE(LogbookStore::open(logbook()).store);
    MainWindow window(game.path());
    window.start();
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !QSqlDatabase::connectionNames().isEmpty(); }));
}

} // namespace
