// SPDX-License-Identifier: GPL-3.0-or-later
// The window started outside a game folder: the folder dialog (accepted, refused, cancelled),
// the folder remembered for the next start, a mission file opened from elsewhere, and a damaged
// settings file through one run of the program.
#include "demo_game.h"
#include "game_folder_chooser.h"
#include "main_window.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "support/application.h"
#include "support/files.h"
#include "support/temporary_game.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

class GameFolderWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
        place = new testsupport::TemporaryGame;
        ASSERT_TRUE(place->made());
        ASSERT_TRUE(QDir().mkpath(elsewhere()));
    }
    static void TearDownTestSuite() {
        delete place;
        place = nullptr;
        broken.clear();
    }
    void SetUp() override {
        chooser.askFolder = [this](const QString& startFolder) {
            ++asked;
            startFolders << startFolder;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        chooser.tell = [this](const QString& message) { told << message; };
    }

    static QString gamePath() { return place->path(); }
    static QString elsewhere() { return QDir(place->outside()).filePath(QStringLiteral("home")); }
    // A folder that holds the game but for one start-up file.
    static QString brokenGame(const QString& missing) {
        std::unique_ptr<testsupport::TemporaryGame>& game = broken[missing];
        if (!game) {
            game = std::make_unique<testsupport::TemporaryGame>();
            EXPECT_TRUE(game->made());
            EXPECT_TRUE(QFile::remove(game->filePath(missing)) ||
                        QFile::remove(game->filePath(QStringLiteral("QEX/") + missing)));
        }
        return game->path();
    }
    // Started in a folder that holds no game, without --game.
    QString chosen(const QString& missionFile = {}) {
        return chooser.gameFolder({{}, elsewhere(), missionFile, settings.gameFolder()});
    }

    static inline testsupport::TemporaryGame* place = nullptr;
    static inline std::map<QString, std::unique_ptr<testsupport::TemporaryGame>> broken;
    QTemporaryDir settingsFolder; // never the user's own settings
    UserSettings settings{settingsFolder.filePath(QStringLiteral("sortie-maker.conf"))};
    GameFolderChooser chooser{settings};
    QStringList answers;      // what the user chooses in the folder dialog, in turn
    QStringList startFolders; // where the dialog opened, in turn
    int asked = 0;
    QStringList told;
};

// A game folder chosen is accepted, remembered, and the window starts in it.
TEST_F(GameFolderWindow, AcceptedFolderIsRememberedAndTheWindowStartsInIt) {
    answers = {gamePath()};
    const QString folder = chosen();
    EXPECT_EQ(folder, gamePath());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    EXPECT_EQ(settings.gameFolder(), gamePath());

    MainWindow window(folder);
    window.start();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.folders().gameFolder(), gamePath());
}

// A folder without the files start-up reads is refused with the name of the first missing one,
// and the dialog comes back until a game folder is chosen or the user cancels.
TEST_F(GameFolderWindow, RefusedFolderNamesTheMissingFileAndAsksAgain) {
    const struct {
        QStringList answers;
        QString result;
        QStringList missingNamed;
    } cases[] = {
        {{elsewhere(), gamePath()}, gamePath(), {"pnames.str"}},
        {{brokenGame("eaw.tm"), brokenGame("targets.dat")}, {}, {"eaw.tm", "targets.dat"}},
    };
    for (const auto& c : cases) {
        answers = c.answers;
        asked = 0;
        told.clear();
        EXPECT_EQ(chooser.gameFolder({{}, elsewhere(), {}, {}}), c.result);
        EXPECT_EQ(asked, c.answers.size() + (c.result.isEmpty() ? 1 : 0));
        ASSERT_EQ(told.size(), c.missingNamed.size());
        for (int i = 0; i < told.size(); ++i) {
            EXPECT_TRUE(told[i].contains(QDir::toNativeSeparators(c.answers[i])));
            EXPECT_TRUE(told[i].contains(c.missingNamed[i])) << told[i].toStdString();
            EXPECT_EQ(startFolders[i + 1], c.answers[i]); // opened again where the user was
        }
        startFolders.clear();
    }
    EXPECT_EQ(settings.gameFolder(), gamePath()); // only the folder accepted
}

// The window's command changes the game folder: the dialog opens in the window's folder, a
// game folder chosen is remembered and ends the window's run with it named, so the program
// starts the window again there; a cancel or the same folder changes nothing.
TEST_F(GameFolderWindow, TheWindowsCommandChangesTheGameFolder) {
    MainWindow window(gamePath(), settings);
    window.chooseGameFolder = [this](const QString& from) { return chooser.chooseFolder(from); };
    window.start();
    QAction* change = nullptr;
    for (QAction* action : window.actions())
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Shift+G")))
            change = action;
    ASSERT_NE(change, nullptr);

    for (const QString& answer : {QString(), gamePath()}) {
        answers = {answer};
        change->trigger();
        EXPECT_EQ(window.nextGameFolder(), QString());
    }
    EXPECT_EQ(startFolders, QStringList({gamePath(), gamePath()}));

    testsupport::TemporaryGame second;
    ASSERT_TRUE(second.made());
    answers = {elsewhere(), second.path()}; // refused, then a game
    change->trigger();
    EXPECT_EQ(window.nextGameFolder(), second.path());
    EXPECT_EQ(settings.gameFolder(), second.path());
    EXPECT_EQ(told.size(), 1);
}

// Cancelled: no folder, nothing remembered, and the start-up says how to name one.
TEST_F(GameFolderWindow, CancelledDialogGivesNoFolderAndRemembersNothing) {
    EXPECT_EQ(chosen(), QString());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(settings.gameFolder(), QString());
    EXPECT_TRUE(noGameFolderMessage(elsewhere()).contains(QStringLiteral("--game DIR")));
}

// A folder chosen once is used at the next start without asking; --game and a game folder as
// the current folder still win over it, and without a dialog (offscreen) nothing is asked.
TEST_F(GameFolderWindow, RememberedFolderIsUsedWithoutAsking) {
    ASSERT_EQ(settings.rememberGameFolder(gamePath()), QString());
    EXPECT_EQ(chosen(), gamePath());
    const QString other = brokenGame("eaw16.hm");
    EXPECT_EQ(chooser.gameFolder({other, elsewhere(), {}, gamePath()}), other);
    EXPECT_EQ(chooser.gameFolder({{}, other, {}, gamePath()}), other);
    EXPECT_EQ(asked, 0);

    ASSERT_EQ(settings.rememberGameFolder(elsewhere()), QString()); // no longer a game: ask again
    chooser.askFolder = nullptr;
    EXPECT_EQ(chosen(), QString());
}

// A mission file from outside every game folder opens in the remembered game folder; one in a
// game's Savedata folder opens in that game, without asking.
TEST_F(GameFolderWindow, MissionFileFromOutsideOpensInTheGameFolder) {
    MissionChoices choices;
    choices.description = "Downloaded raid";
    MissionRecord record = encodeMission(choices);
    stampChecksum(record);
    ASSERT_TRUE(demo::writeFile(elsewhere(), QStringLiteral("Downloaded.msn"), record.toBytes()));
    const QString loose = QDir(elsewhere()).filePath(QStringLiteral("Downloaded.msn"));
    const QString inOther = QDir(brokenGame("weapons.str")).filePath("Savedata/Downloaded.msn");
    ASSERT_TRUE(QFile::copy(loose, inOther));
    ASSERT_EQ(settings.rememberGameFolder(gamePath()), QString());

    EXPECT_EQ(chosen(inOther), brokenGame("weapons.str"));
    const QString folder = chosen(loose);
    ASSERT_EQ(folder, gamePath());
    EXPECT_EQ(asked, 0);
    MainWindow window(folder);
    window.confirm = [](const QString&) { return true; };
    window.start();
    ASSERT_TRUE(window.openMissionFile(loose));
    EXPECT_EQ(window.document().choices().description, choices.description);
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Downloaded.msn")));
    window.saveMission();
    EXPECT_TRUE(QFileInfo::exists(window.folders().savedataFolder() + "/Downloaded.msn"));
}

// One run with a damaged settings file, the chooser and the window sharing the settings as the
// program shares them: no feature writes the file, the user is told once which file it is and
// what to do, and again only when he asks for a write himself (saving a preset).
TEST_F(GameFolderWindow, ADamagedSettingsFileIsKeptThroughARunAndToldOnce) {
    const QByteArray damaged("[General]\ngameFolder=/games/old\n\x01 no setting\n");
    ASSERT_TRUE(testsupport::writeFile(settings.file(), damaged));
    MainWindow window(gamePath(), settings);
    window.start();
    window.confirm = [](const QString&) { return true; };
    window.askText = [](const QString&, const QString&) { return QStringLiteral("Dusk"); };
    QSignalSpy shown(&window, &MainWindow::failureShown);
    const auto command = [&window](const QString& text) {
        for (QAction* action : window.actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no command " << text.toStdString();
        return new QAction(&window);
    };
    const QString saved = window.folders().savedataFolder() + QStringLiteral("/Kept.msn");
    const struct {
        const char* feature;
        std::function<void()> use;
        int toldNow; // messages naming the settings file
    } steps[] = {
        {"game folder chosen",
         [&] {
             answers = {gamePath()};
             EXPECT_EQ(chosen(), gamePath());
         },
         1},
        {"mission saved",
         [&] {
             window.document().setFileName(QStringLiteral("Kept"));
             window.saveMission();
             EXPECT_TRUE(QFileInfo::exists(saved));
         },
         0},
        {"mission opened", [&] { EXPECT_TRUE(window.openMissionFile(saved)); }, 0},
        {"recent missions (Ctrl+Shift+O)", [&] { command("Recent missions")->trigger(); }, 0},
        {"preset saved", [&] { command("Save the choices as a preset...")->trigger(); }, 1},
        {"preset saved again", [&] { command("Save the choices as a preset...")->trigger(); }, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.feature);
        told.clear();
        shown.clear();
        step.use();
        QStringList messages = told;
        for (const QList<QVariant>& signal : shown)
            messages << signal[0].toString();
        EXPECT_EQ(messages.filter(settings.file()).size(), step.toldNow)
            << messages.join('|').toStdString();
        for (const QString& message : messages.filter(settings.file()))
            EXPECT_TRUE(message.contains(QStringLiteral("remove it"))) << message.toStdString();
        EXPECT_EQ(testsupport::readFile(settings.file()), damaged);
    }
    EXPECT_EQ(settings.gameFolder(), QString()) << "nothing is read from it either";
}

} // namespace
