// The real program in a real X server, driven with pointer and keyboard events at the positions
// of the window, as a user would. The mission file is checked against bytes written out
// here from the record layout, with a CRC-32 computed here.
#include "demo_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr double Twips = 15.0; // units of 1/1440 inch per pixel

// Runs a command to its end and returns its standard output.
QString run(const QString& program, const QStringList& args, const QString& display) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// An X server of its own for the test.
class XServer {
public:
    // Xvfb picks a free display itself and tells its number on standard output, so tests
    // running side by side never share a server.
    XServer() {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-dpi"),
                      QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                      QStringLiteral("-noreset")});
        for (int i = 0; i < 100 && display.isEmpty(); ++i) {
            server.waitForReadyRead(100);
            const QByteArray number = server.readAllStandardOutput().trimmed();
            if (!number.isEmpty())
                display = QStringLiteral(":") + QString::fromLatin1(number);
        }
    }
    ~XServer() {
        server.terminate();
        server.waitForFinished(5000);
    }
    QString display;

private:
    QProcess server;
};

// The program running in a game folder, and the user's hands.
class User {
public:
    User(const QString& gameFolder, const QString& display) : display(display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(gameFolder);
        program.start(QStringLiteral(SORTIE_MAKER_PATH), {});
    }
    ~User() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Waits for the main window and learns where its client area is on the screen.
    bool findWindow() {
        const QString id = run(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--sync"),
                                QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                QStringLiteral("Qex Sortie Maker")},
                               display)
                               .split(QLatin1Char('\n'))
                               .value(0);
        if (id.isEmpty())
            return false;
        const QStringList geometry =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}, display)
                .split(QLatin1Char('\n'));
        for (const QString& line : geometry) {
            if (line.startsWith(QLatin1String("X=")))
                windowX = line.mid(2).toInt();
            if (line.startsWith(QLatin1String("Y=")))
                windowY = line.mid(2).toInt();
        }
        QThread::msleep(300);
        return true;
    }

    // Pointer to a point given in units of 1/1440 inch within a page whose top-left lies at
    // (pageLeft, pageTop) of the window, the page's own design units.
    void moveTo(double pageLeft, double pageTop, double x, double y) {
        const int px = windowX + static_cast<int>(std::lround((pageLeft + x) / Twips));
        const int py = windowY + static_cast<int>(std::lround((pageTop + y) / Twips));
        xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(py)});
    }
    void click(int button = 1) { xdotool({QStringLiteral("click"), QString::number(button)}); }
    void type(const QString& text) {
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }
    bool running() { return program.state() != QProcess::NotRunning; }
    // Waits for the program to end and returns its exit code, or nothing when it did not end.
    std::optional<int> ended() {
        if (!program.waitForFinished(10000))
            return std::nullopt;
        return program.exitCode();
    }
    QString errors() { return QString::fromLocal8Bit(program.readAllStandardError()); }

private:
    void xdotool(const QStringList& args) {
        run(QStringLiteral("xdotool"), args, display);
        QThread::msleep(120); // a person's pace; lets the program handle the event
    }

    QString display;
    QProcess program;
    int windowX = 0;
    int windowY = 0;
};

// Pages, centred in the 15090 x 11580 window.
constexpr double AircraftPageLeft = (15090 - 14985) / 2.0;
constexpr double AircraftPageTop = (11580 - 10845) / 2.0;
constexpr double MapPageLeft = (15090 - 14895) / 2.0;
constexpr double MapPageTop = (11580 - 10305) / 2.0;
// The picture area of the board on the aircraft page, and the map view on the map page.
constexpr double BoardLeft = 90, BoardTop = 30;
constexpr double MapViewLeft = 30, MapViewTop = 30, MapViewWidth = 14835, MapViewHeight = 9345;

// World frame of the map.
constexpr double MapLeft = -41943040, MapWidth = 167772160, MapTop = -461373440,
                 MapHeight = 83886080;

std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            << "Xvfb is missing: scripts/bootstrap.sh installs it";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            << "xdotool is missing: scripts/bootstrap.sh installs it";
        ASSERT_TRUE(game.isValid());
        QString error;
        ASSERT_TRUE(demo::writeDemoGame(game.path(), &error)) << error.toStdString();
        ASSERT_FALSE(x.display.isEmpty()) << "no X server could be started";
    }

    QString savedata(const QString& name) const { return game.filePath("Savedata/" + name); }

    // Points at a target on the map: the view shows the world frame stretched over it.
    void pointAtTarget(User& user, const demo::Target& t) {
        const double vx = (t.x - MapLeft) / MapWidth * MapViewWidth;
        const double vy = (t.y - MapTop) / MapHeight * MapViewHeight;
        user.moveTo(MapPageLeft + MapViewLeft, MapPageTop + MapViewTop, vx, vy);
    }

    // Clicks the command at the design position (left, top) of the aircraft page.
    void clickOnAircraftPage(User& user, double x, double y) {
        user.moveTo(AircraftPageLeft, AircraftPageTop, x, y);
        user.click();
    }
    void hoverBoard(User& user, double x, double y) {
        user.moveTo(AircraftPageLeft + BoardLeft, AircraftPageTop + BoardTop, x, y);
    }
    void exitProgram(User& user) {
        clickOnAircraftPage(user, 13410 + 750, 9870 + 300); // "EXIT"
        const auto code = user.ended();
        ASSERT_TRUE(code.has_value()) << "the program did not end on EXIT";
        EXPECT_EQ(*code, 0) << user.errors().toStdString();
    }

    QTemporaryDir game;
    XServer x;
};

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
    QFile file(savedata(QStringLiteral("E2EMission.msn")));
    for (int i = 0; i < 50 && !file.exists(); ++i)
        QThread::msleep(100);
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
        ASSERT_TRUE(demo::writeFile(game.filePath("Savedata"), QString::fromLatin1(name),
                                    QByteArray(400, 'x')));
    User user(game.path(), x.display);
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();

    clickOnAircraftPage(user, 11760 + 800, 6800 + 140); // "Mission description"
    EXPECT_TRUE(user.running());
    clickOnAircraftPage(user, 11760 + 1575, 8850 + 200); // "Remove default msn files"
    QThread::msleep(300);
    const QStringList left = QDir(game.filePath("Savedata")).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("MyNewMission.msn")});
    EXPECT_TRUE(user.running());
    exitProgram(user);
}

TEST_F(EndToEnd, BuildsTheMapOnFirstStartAndUsesItAfterwards) {
    const QString cache = game.filePath(QStringLiteral("MyWorld.bmp"));
    QFile::remove(cache);
    QDateTime built;
    {
        User user(game.path(), x.display);
        ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
        ASSERT_TRUE(QFileInfo::exists(cache));
        built = QFileInfo(cache).lastModified();
        exitProgram(user);
    }
    QThread::msleep(1100);
    User user(game.path(), x.display);
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
    EXPECT_EQ(QFileInfo(cache).lastModified(), built) << "the cached map was built again";
    exitProgram(user);
}

} // namespace
