// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window offscreen in a demo game folder, for the window tests.
#include "demo_game.h"
#include "main_window.h"
#include "mission_document.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "picture_area.h"
#include "support/application.h"
#include "support/temporary_game.h"
#include "window_controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using testsupport::ensureApplication;

// The warnings of `document` as an announcement of the change that raised them ends:
// "; 2 warnings: FIRST SECOND", or nothing.
inline QString warningsSaid(const MissionDocument& document) {
    QStringList sentences;
    for (const MissionWarning& warning : document.warnings())
        sentences << warning.text;
    return sentences.isEmpty() ? QString()
                               : QStringLiteral("; %1 warnings: %2")
                                     .arg(sentences.size())
                                     .arg(sentences.join(QLatin1Char(' ')));
}

// The main window offscreen, started in a demo game folder that the test suite shares.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ensureApplication();
        game = new testsupport::TemporaryGame;
        ASSERT_TRUE(game->made());
    }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }
    void SetUp() override {
        window = std::make_unique<MainWindow>(game->path());
        // The shared game folder keeps the files earlier tests wrote: replacing one is agreed.
        window->confirm = [this](const QString& question) {
            questions << question;
            return true;
        };
        window->start();
        ui = WindowControls(*window);
    }

    // A pointer movement over the board at (x, y) in 1/1440 inch from its top-left corner, as
    // the window system delivers it (15 units a pixel).
    void moveOverBoard(double x, double y) {
        const QPointF p(qRound(x / 15), qRound(y / 15));
        QMouseEvent move(QEvent::MouseMove, p, ui.boardPicture->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ui.boardPicture, &move);
    }

    // The bytes the window writes for `choices`.
    static QByteArray missionBytes(const MissionChoices& choices) {
        MissionRecord record = encodeMission(choices);
        stampChecksum(record);
        return record.toBytes();
    }

    static inline testsupport::TemporaryGame* game = nullptr;
    std::unique_ptr<MainWindow> window;
    WindowControls ui;
    QStringList questions; // what the window asked the user
};

// The same, with the window active, for tests that drive it with keys.
class ActiveWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key typed where the keyboard focus is, as the window system delivers it.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, modifiers);
    }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Tabs on until `widget` has the focus (at most once round the window).
    static void tabTo(QWidget* widget) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != widget; ++i)
            key(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, widget) << "focus on " << (focus ? focus->metaObject()->className() : "")
                                 << " " << (focus ? focus->accessibleName().toStdString() : "");
    }
};
