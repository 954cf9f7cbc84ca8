// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results loop's window tests share a game with a stand-in for the real one.
#include "demo_game.h"
#include "logbook_store.h"
#include "main_window.h"
#include "support/application.h"
#include "support/files.h"
#include "support/wait_until.h"
#include "window_controls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

inline const QByteArray FlownResults =
    "150\r\n3\r\n2\r\n4\r\n1\r\n0\r\n12\r\n1\r\n5\r\n-1\r\n0\r\n";

inline void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
}

// Runs the event loop for `time`, in which nothing is to happen.
inline void keepRunning(std::chrono::milliseconds time) {
    QTest::qWait(static_cast<int>(time.count()));
}

// A game folder with eaw.exe and no results yet, and a `wine` first on PATH standing in for the
// game: it runs "next-flight" (a shell script, when the test left one) or copies "next-results"
// (when the test left one) to results.txt in its working directory, counts its runs and exits.
class ResultsLoopTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    void SetUp() override {
        game = dir.filePath(QStringLiteral("game"));
        bin = dir.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(demo::writeDemoGame(game));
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
        window->start();
        ui = WindowControls(*window);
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

    QTemporaryDir dir;
    QString game;
    QString bin;
    QByteArray savedPath;
    std::unique_ptr<MainWindow> window;
    WindowControls ui;
};
