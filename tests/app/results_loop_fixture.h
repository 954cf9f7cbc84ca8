// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results loop's window tests share a game with a stand-in for the real one.
#include "logbook_store.h"
#include "main_window.h"
#include "results_controller.h"
#include "results_watcher.h"
#include "support/application.h"
#include "support/files.h"
#include "support/temporary_game.h"
#include "support/wait_until.h"
#include "window_controls.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

inline const QByteArray FlownResults =
    "150\r\n3\r\n2\r\n4\r\n1\r\n0\r\n12\r\n1\r\n5\r\n-1\r\n0\r\n";

inline void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
}

// The results watcher's waits made short; the tests wait on what it does, not for a guessed time.
inline constexpr ResultsWatchTimings QuickResults{std::chrono::milliseconds(100),
                                                  std::chrono::milliseconds(25), 10,
                                                  std::chrono::milliseconds(25)};

// Starts `window` with the short waits.
inline void startQuickly(MainWindow& window) {
    window.findChild<ResultsController*>()->setWatchTimings(QuickResults);
    window.start();
}

// Waits until the results watcher of `window` has nothing more to wait for: from then on nothing
// is reported until results.txt changes again or a game starts.
[[nodiscard]] inline testing::AssertionResult resultsSettled(const MainWindow& window) {
    const auto* watcher = window.findChild<ResultsWatcher*>();
    if (!watcher)
        return testing::AssertionFailure() << "no results watcher";
    if (!testsupport::waitUntil([&] { return !watcher->isWaiting(); }))
        return testing::AssertionFailure() << "the results watcher never settled";
    return testing::AssertionSuccess();
}

// Waits until the results watcher of `window` has taken up the change of results.txt just made
// and is done with it.
[[nodiscard]] inline testing::AssertionResult changeTakenUp(const MainWindow& window) {
    const auto* watcher = window.findChild<ResultsWatcher*>();
    if (!watcher || !testsupport::waitUntil([&] { return watcher->isWaiting(); }))
        return testing::AssertionFailure() << "the change of results.txt was not seen";
    return resultsSettled(window);
}

// A game folder with eaw.exe and no results yet, and a `wine` first on PATH standing in for the
// game: it runs "next-flight" (a shell script, when the test left one) or copies "next-results"
// (when the test left one) to results.txt in its working directory, counts its runs and exits.
// The window's results watcher waits QuickResults.
class ResultsLoopTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    void SetUp() override {
        ASSERT_TRUE(temporary.made());
        game = temporary.path();
        bin = QDir(temporary.outside()).filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        writeFile(QDir(game).filePath(QStringLiteral("eaw.exe")), "MZ");
        const QString wine = QDir(bin).filePath(QStringLiteral("wine"));
        const QByteArray binPath = QFile::encodeName(bin);
        writeFile(wine, "#!/bin/sh\n"
                        "if [ -f '" +
                            binPath + "/next-flight' ]; then\n  sh '" + binPath +
                            "/next-flight'; rm '" + binPath +
                            "/next-flight'\n"
                            "elif [ -f '" +
                            binPath +
                            "/next-results' ]; then\n"
                            "  mv '" +
                            binPath +
                            "/next-results' results.txt\n"
                            "fi\n"
                            "echo ran >> '" +
                            binPath + "/runs'\n");
        QFile::setPermissions(wine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", binPath + ":/usr/bin:/bin");
        // A game no one has flown yet: no results, no logbook.
        ASSERT_TRUE(QFile::remove(results()));
        openWindow();
    }
    void TearDown() override {
        window.reset();
        qputenv("PATH", savedPath);
    }

    void openWindow() {
        window = std::make_unique<MainWindow>(game);
        startQuickly(*window);
        ui = WindowControls(*window);
    }
    // Opens the window anew and waits until, painted, it has recorded the results that arrived
    // while it was closed: it opens the logbook for them.
    void reopenWindow() {
        window.reset();
        const qsizetype before = QSqlDatabase::connectionNames().size();
        openWindow();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return QSqlDatabase::connectionNames().size() > before;
        })) << "the logbook was not opened";
    }
    QString results() const { return QDir(game).filePath(QStringLiteral("results.txt")); }
    QString logbook() const {
        return QDir(game).filePath(QStringLiteral("Savedata/logbook.sqlite"));
    }
    int runs() const { return static_cast<int>(testsupport::readFile(bin + "/runs").count('\n')); }

    // Flies once with the stand-in: `results` written by the game, or none when empty.
    void fly(const QByteArray& results) {
        const int before = runs();
        if (!results.isEmpty())
            writeFile(bin + "/next-results", results);
        window->startGame();
        ASSERT_TRUE(testsupport::waitUntil([&] { return runs() > before; }))
            << "the stand-in never ran";
    }

    std::vector<Flight> flights() const {
        LogbookOpening opening = LogbookStore::open(logbook(), LogbookStore::Access::ReadOnly);
        return opening.store ? opening.store->flights() : std::vector<Flight>{};
    }

    testsupport::TemporaryGame temporary;
    QString game;
    QString bin;
    QByteArray savedPath;
    std::unique_ptr<MainWindow> window;
    WindowControls ui;
};
