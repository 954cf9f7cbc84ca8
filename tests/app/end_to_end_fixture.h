// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end fixture: the real program in an X server of its own, and a user's hands
// (xdotool) working it at the positions of the window.
#pragma once

#include "demo_game.h"
#include "support/files.h"
#include "support/sortie_maker.h"
#include "support/temporary_game.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace endtoend {

constexpr double Twips = 15.0; // units of 1/1440 inch per pixel

// Runs an X client on `display` to its end and returns its standard output.
inline QString run(const QString& program, const QStringList& args, const QString& display) {
    return testsupport::runProgram(program, args,
                                   {.environment = {{QStringLiteral("DISPLAY"), display}}})
        .out.trimmed();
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
    User(const QString& gameFolder, const QString& display, const QStringList& arguments = {},
         const QString& programPath = testsupport::sortieMakerPath())
        : display(display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(gameFolder);
        program.start(programPath, arguments);
    }
    ~User() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Waits for the main window and learns where its client area is on the screen; false when
    // the program ended or showed none.
    bool findWindow() {
        const QString id = waitForWindow(QStringLiteral("^QEX .*Qex Sortie Maker( - .*)?$"));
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
    void press(const QString& keys) { xdotool({QStringLiteral("key"), keys}); }
    // Gives window `id` the keyboard focus, once the X server has done so.
    void focus(const QString& id) {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
    }
    // Waits for a message box and closes it with Return; false when none appeared.
    bool dismissMessage() {
        const QString id = waitForWindow(QStringLiteral("^Qex Sortie Maker$"));
        if (id.isEmpty())
            return false;
        focus(id);
        press(QStringLiteral("Return"));
        return true;
    }
    bool running() { return program.state() != QProcess::NotRunning; }
    // Waits for the program to end and returns its exit code, or nothing when it did not end.
    std::optional<int> ended() {
        if (!program.waitForFinished(10000))
            return std::nullopt;
        return program.exitCode();
    }
    QString errors() { return QString::fromLocal8Bit(program.readAllStandardError()); }

    // The first visible window whose title matches `pattern`, once there is one; empty when the
    // program ended or none appeared in time.
    QString waitForWindow(const QString& pattern) {
        QString id;
        const auto shown = [&] {
            id = visibleWindow(pattern);
            return !id.isEmpty() || !running();
        };
        return testsupport::waitUntil(shown, std::chrono::seconds(30)) ? id : QString();
    }
    // Whether no visible window's title matches `pattern` any more, within a while.
    bool waitForWindowGone(const QString& pattern) {
        return testsupport::waitUntil([&] { return visibleWindow(pattern).isEmpty(); });
    }

private:
    QString visibleWindow(const QString& pattern) {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), pattern},
                   display)
            .split(QLatin1Char('\n'))
            .value(0);
    }

    // The X server queues each action for the program in order, and the program handles them
    // in that order: the next action need not wait. What a test then checks is waited for.
    void xdotool(const QStringList& args) { run(QStringLiteral("xdotool"), args, display); }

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

inline std::uint32_t crc32(const QByteArray& bytes) {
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
        ASSERT_TRUE(game.made());
        ASSERT_FALSE(x.display.isEmpty()) << "no X server could be started";
    }

    QString savedata(const QString& name) const { return game.savedataFile(name); }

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
    // Ctrl+L once the window has the keyboard: a click on the side panel, where it does nothing.
    void askForTheLogbook(User& user) {
        clickOnAircraftPage(user, 11760 + 1500, 1500);
        user.press(QStringLiteral("ctrl+l"));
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

    testsupport::TemporaryGame game;
    XServer x;
};

} // namespace endtoend
