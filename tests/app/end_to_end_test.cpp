// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server, driven with pointer and keyboard events at the positions
// of the window, as a user would. The mission file is checked against bytes written out
// here from the record layout, with a CRC-32 computed here.
#include "end_to_end_fixture.h"
#include "qt_print.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace endtoend;

// A target whose surroundings hold no other target within the hover radius, so a pointer on
// it names it alone.
int lonelyTarget(const std::vector<demo::Target>& targets, bool airfield,
                 const std::vector<int>& airfields, int avoid) {
    const double reach = 2.2 * (MapHeight / 80 + 1);
    for (int k = static_cast<int>(targets.size()) - 1; k >= 0; --k) {
        const bool isAirfield = std::find(airfields.begin(), airfields.end(), k) != airfields.end();
        if (isAirfield != airfield || k == avoid)
            continue;
        const auto& t = targets[static_cast<std::size_t>(k)];
        if (t.x <= MapLeft + reach || t.x >= MapLeft + MapWidth - reach || t.y <= MapTop + reach ||
            t.y >= MapTop + MapHeight - reach)
            continue;
        bool alone = true;
        for (int j = 0; j < static_cast<int>(targets.size()) && alone; ++j) {
            const auto& o = targets[static_cast<std::size_t>(j)];
            alone = j == k || std::hypot(double(o.x) - t.x, double(o.y) - t.y) > reach;
        }
        if (alone)
            return k;
    }
    return -1;
}

TEST_F(EndToEnd, BuildsAMissionAsAUserWould) {
    const std::vector<demo::Target> targets = demo::targets();
    const std::vector<int> airfields = demo::airfieldTargets();
    const int target = lonelyTarget(targets, false, airfields, -1);
    const int homeBase = lonelyTarget(targets, true, airfields, target);
    ASSERT_GE(target, 0);
    ASSERT_GE(homeBase, 0);

    User user(game.path(), x.display);
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();

    // Option rows in the board's fifth column: rows of 973 units from the top of the picture.
    const double optionX = 4 * 2316 + 1000;
    hoverBoard(user, optionX, 973 * 3 + 400); // weather
    user.click();                             // Random -> Clear
    hoverBoard(user, optionX, 973 * 0 + 400); // number of planes
    user.click();
    user.click();                             // 4 -> 6
    hoverBoard(user, optionX, 973 * 1 + 400); // year
    user.click(3);                            // any button steps forward: 1940 -> 1943

    // Aircraft cells: four columns of 2316, rows of 1338. Slots fill in turn.
    const auto aircraftCell = [&](int cell) {
        hoverBoard(user, 2316 * (cell % 4) + 1200, 1338 * (cell / 4) + 600);
        user.click();
    };
    aircraftCell(3);  // my aircraft
    aircraftCell(20); // my support aircraft
    aircraftCell(25); // enemy primary
    aircraftCell(8);  // enemy secondary

    clickOnAircraftPage(user, 11760 + 300, 6420 + 150);  // "Groundstart"
    clickOnAircraftPage(user, 11760 + 1500, 7095 + 170); // description box
    user.type(QStringLiteral("Dawn raid"));
    clickOnAircraftPage(user, 11760 + 1500, 7875 + 170); // file name box
    user.type(QStringLiteral("E2EMission"));

    clickOnAircraftPage(user, 11760 + 1575, 9360 + 200);        // "Target Map Page"
    user.moveTo(MapPageLeft, MapPageTop, 30 + 300, 9840 + 165); // "My Mission Target"
    user.click();
    pointAtTarget(user, targets[static_cast<std::size_t>(target)]);
    user.click();
    pointAtTarget(user, targets[static_cast<std::size_t>(homeBase)]);
    user.click();
    user.moveTo(MapPageLeft, MapPageTop, 12450 + 1200, 9855 + 180); // "Aircraft Page"
    user.click();

    clickOnAircraftPage(user, 11760 + 1575, 8340 + 200); // "Make *.msn mission"
    const QString written = savedata(QStringLiteral("E2EMission.msn"));
    EXPECT_TRUE(testsupport::waitForFile(written, 400)) << "no 400-byte mission file appeared";
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no mission file was written";
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 400);

    // The record as the game reads it, byte n at offset n - 1.
    QByteArray expected(400, '\0');
    const auto put = [&](int n, int value) { expected[n - 1] = static_cast<char>(value); };
    put(5, 101);
    put(6, 2);
    put(7, 0);
    put(8, 170);
    put(10, 0); // ground start
    const QByteArray description = QByteArrayLiteral("Dawn raid");
    for (int i = 0; i < description.size(); ++i)
        put(13 + i, description[i]);
    put(273, 2); // year 1943
    put(277, 0); // time of day Random
    put(281, 1); // weather Clear
    put(285, 1); // mission type Sweep
    put(289, target % 256);
    put(290, target / 256);
    put(293, 6); // planes
    put(301, homeBase % 256);
    put(302, homeBase / 256);
    put(305, 20); // my support aircraft
    put(321, 25); // enemy primary
    put(325, 8);  // enemy secondary
    put(357, 3);  // my aircraft
    const std::uint32_t crc = crc32(expected.mid(4));
    for (int i = 0; i < 4; ++i)
        put(1 + i, static_cast<int>((crc >> (8 * i)) & 0xFF));

    for (int n = 1; n <= 400; ++n)
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[n - 1]),
                  static_cast<std::uint8_t>(expected[n - 1]))
            << "byte " << n;

    exitProgram(user);
}

TEST_F(EndToEnd, ShowsTheReportAndRemovesDefaultMissions) {
    for (const char* name : {"default.msn", "DEFAULT7.MSN", "Default-x.msn", "MyNewMission.msn"})
        ASSERT_TRUE(game.writeSavedataFile(QString::fromLatin1(name), QByteArray(400, 'x')));
    User user(game.path(), x.display);
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();

    clickOnAircraftPage(user, 11760 + 800, 6800 + 140); // "Mission description"
    EXPECT_TRUE(user.running());
    // The program handles the removal after the report: one that fell over on the report
    // removes nothing.
    clickOnAircraftPage(user, 11760 + 1575, 8850 + 200); // "Remove default msn files"
    const QStringList kept{QStringLiteral("MyNewMission.msn")};
    // The mission files (any letter case); the logbook beside them holds the demo's results.
    const auto files = [&] {
        return QDir(game.savedata()).entryList({QStringLiteral("*.msn")}, QDir::Files);
    };
    EXPECT_TRUE(testsupport::waitUntil([&] { return files() == kept; }));
    const QStringList left = files();
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(user.running());
    exitProgram(user);
}

// The logbook window lives in a module the program loads the first time it is asked for.
TEST_F(EndToEnd, OpensTheLogbookWindowFromItsModule) {
    User user(game.path(), x.display);
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
    askForTheLogbook(user);
    const QString logbook = user.waitForWindow(QStringLiteral("^Logbook$"));
    ASSERT_FALSE(logbook.isEmpty()) << user.errors().toStdString();
    EXPECT_TRUE(user.running());
    user.focus(logbook); // it lies over the main window: Esc closes it
    user.press(QStringLiteral("Escape"));
    ASSERT_TRUE(user.waitForWindowGone(QStringLiteral("^Logbook$")));
    exitProgram(user);
}

// A copy of the program without the module beside it or where it is installed: the logbook is
// refused with a message, and the program works on.
TEST_F(EndToEnd, WithoutItsModuleTheLogbookIsRefusedInAMessage) {
    QTemporaryDir folder;
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("bin/sortie-maker"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
    ASSERT_TRUE(QFile::copy(testsupport::sortieMakerPath(), copy));
    User user(game.path(), x.display, {}, copy);
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
    askForTheLogbook(user);
    EXPECT_TRUE(user.dismissMessage());
    EXPECT_TRUE(user.running());
    exitProgram(user);
}

TEST_F(EndToEnd, BuildsTheMapOnFirstStartAndUsesItAfterwards) {
    const QString cache = game.filePath(QStringLiteral("MyWorld.bmp"));
    QFile::remove(cache);
    {
        User user(game.path(), x.display);
        ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
        ASSERT_TRUE(QFileInfo::exists(cache));
        exitProgram(user);
    }
    // Dated back, the cached map shows a second build in its time stamp, however coarse the
    // file system's clock. Whether the cache is used does not depend on its date.
    const QDateTime built(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile file(cache);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(built, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(cache).lastModified(), built);
    User user(game.path(), x.display);
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
    EXPECT_EQ(QFileInfo(cache).lastModified(), built) << "the cached map was built again";
    exitProgram(user);
}

} // namespace
