// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Game folders made for one test and removed after it.
namespace testsupport {

// A game folder ("game") inside a temporary folder of its own; both go with the object. The
// temporary folder itself is outside the game folder, a place to run a program from elsewhere.
// Neither copyable nor movable.
class TemporaryGame {
public:
    enum class Contents {
        Demo,     // the demo game of demo::writeDemoGame
        Savedata, // only an empty Savedata folder
    };

    // Makes the folder; check made() before using it. The demo game's pictures need a
    // QGuiApplication: ensureApplication() starts one when there is none.
    explicit TemporaryGame(Contents contents = Contents::Demo);

    // A copy of the game folder `original`: its files, in their folders, and a Savedata folder.
    struct CopyOf {
        QString original;
    };
    explicit TemporaryGame(const CopyOf& copy);

    // Success, or why the folder could not be made: ASSERT_TRUE(game.made()).
    [[nodiscard]] testing::AssertionResult made() const;

    [[nodiscard]] QString path() const { return game; }
    // The path of `relative` (with '/' between folders) in the game folder.
    [[nodiscard]] QString filePath(const QString& relative) const;
    [[nodiscard]] QString savedata() const;                        // the Savedata folder
    [[nodiscard]] QString savedataFile(const QString& name) const; // a file in Savedata
    [[nodiscard]] QString outside() const { return dir.path(); }   // the folder holding it all

    // Writes `bytes` to Savedata/name atomically, as the program does. Fails naming the file.
    [[nodiscard]] testing::AssertionResult writeSavedataFile(const QString& name,
                                                             const QByteArray& bytes) const;

private:
    QTemporaryDir dir;
    QString game;
    QString failure;
};

} // namespace testsupport
