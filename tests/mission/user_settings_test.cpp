// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings.h"

#include "mission_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Each test gets a fresh temporary folder, and the settings file sits two folders below it that do
// not exist yet, so the first successful write also has to create those folders.
class UserSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The members are built in the order they are declared: dir must exist before file takes its
    // path from it, and file before settings is built from it.
    QString file = dir.filePath(QStringLiteral("config/sortie-maker/sortie-maker.conf"));
    UserSettings settings{file};

    static MissionChoices raid() {
        // The 200 given here is the same count that preset() is later given, and it must be more
        // than the target index 150 for the preset to read back.
        MissionChoices choices = startingChoices(200);
        choices.aircraftType = {12, 13, 20, 21};
        choices.aircraftCount = 6;
        choices.groundStart = true;
        choices.targetIndex = 150;
        choices.description = QStringLiteral("Dawn raid");
        choices.fileName = QStringLiteral("Raid");
        return choices;
    }
    // Replaces the file with raw bytes, making the folders first, so a test can put a damaged or
    // hand-written file in place; a failed ASSERT here ends only this helper, not the test.
    void overwrite(const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

TEST_F(UserSettingsTest, PresetsAreSavedReplacedAndRemoved) {
    // A file that does not exist yet is no problem: the reads come back empty and the problem text
    // is empty.
    EXPECT_TRUE(settings.presetNames().isEmpty());
    EXPECT_EQ(settings.problem(), QString());
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), raid()), QString());
    ASSERT_EQ(settings.savePreset(QStringLiteral("Sweep"), MissionChoices{}), QString());
    EXPECT_EQ(settings.presetNames(), (QStringList{"Raid", "Sweep"}));

    // Another reader of the same file finds it; the file name is no part of a preset.
    MissionChoices expected = raid();
    // The file name is not stored with a preset, so the preset read back has none.
    expected.fileName.clear();
    EXPECT_EQ(UserSettings(file).preset(QStringLiteral("Raid"), 200), expected);
    // With 150 targets the valid indices run from 0 to 149, so the stored target 150 is out of
    // range and the preset is refused.
    EXPECT_EQ(settings.preset(QStringLiteral("Raid"), 150), std::nullopt) << "past the targets";
    EXPECT_EQ(settings.preset(QStringLiteral("Unknown"), 200), std::nullopt);

    MissionChoices changed = raid();
    changed.aircraftCount = 2;
    // Saving under a name that already exists replaces that preset in place, and the list of names
    // keeps its two entries.
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), changed), QString());
    EXPECT_EQ(settings.presetNames(), (QStringList{"Raid", "Sweep"}));
    EXPECT_EQ(settings.preset(QStringLiteral("Raid"), 200)->aircraftCount, 2);

    ASSERT_EQ(settings.removePreset(QStringLiteral("Raid")), QString());
    EXPECT_EQ(settings.presetNames(), QStringList{"Sweep"});
    // A name of only spaces is refused, and the message for it is not empty.
    EXPECT_FALSE(settings.savePreset(QStringLiteral("  "), raid()).isEmpty());
}

TEST_F(UserSettingsTest, RecentFilesAreNewestFirstWithoutRepeats) {
    // Adds MaxRecentFiles + 2 paths, numbered from 0, each one newer than the last.
    for (int i = 0; i < UserSettings::MaxRecentFiles + 2; ++i)
        ASSERT_EQ(settings.addRecentFile(QStringLiteral("/m/%1.msn").arg(i)), QString());
    QStringList files = settings.recentFiles();
    ASSERT_EQ(files.size(), UserSettings::MaxRecentFiles);
    // Newest first: the last path added is 11, so MaxRecentFiles is 10, and the two oldest (0 and
    // 1) are the ones dropped.
    EXPECT_EQ(files.first(), QStringLiteral("/m/11.msn"));
    EXPECT_EQ(files.last(), QStringLiteral("/m/2.msn"));

    // Adding a path already in the list moves it to the front instead of adding a second copy.
    ASSERT_EQ(settings.addRecentFile(QStringLiteral("/m/5.msn")), QString());
    files = settings.recentFiles();
    EXPECT_EQ(files.first(), QStringLiteral("/m/5.msn"));
    EXPECT_EQ(files.count(QStringLiteral("/m/5.msn")), 1);
}

// The remembered game folder: made absolute, and read from the files QSettings wrote before the
// folder moved here (the same key in the same file).
TEST_F(UserSettingsTest, GameFolderIsRememberedInTheSameFile) {
    EXPECT_EQ(settings.gameFolder(), QString());
    // The path is stored made absolute and cleaned, so "game/../game" comes back as "game".
    ASSERT_EQ(settings.rememberGameFolder(dir.filePath(QStringLiteral("game/../game"))), QString());
    EXPECT_EQ(UserSettings(file).gameFolder(), dir.filePath(QStringLiteral("game")));
    // Saving a preset rewrites the file, and this check shows the folder stays in it next to the
    // presets.
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), raid()), QString());
    EXPECT_EQ(settings.gameFolder(), dir.filePath(QStringLiteral("game"))) << "kept beside presets";

    // A file holding only this key under [General] is read as the remembered folder.
    overwrite("[General]\ngameFolder=/games/wwii\n");
    EXPECT_EQ(settings.gameFolder(), QStringLiteral("/games/wwii"));
}

// The sides painted are kept per game folder (made absolute), survive another writer's presets
// and go when saved empty.
TEST_F(UserSettingsTest, TheatresAreKeptPerGameFolder) {
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    const QString text = QStringLiteral("sortie-maker theatre 1\n1940\n1943\n1944 5 3a\n1945\n");
    // Theatre texts are stored by folder, and each folder keeps its own text.
    ASSERT_EQ(settings.saveTheatre(first, text), QString());
    ASSERT_EQ(settings.saveTheatre(second, QStringLiteral("other")), QString());
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), raid()), QString());
    // A fresh reader given the same folder written another way ("first/../first") finds the text,
    // because folder paths are cleaned before use.
    EXPECT_EQ(UserSettings(file).theatre(first + QStringLiteral("/../first")), text);
    EXPECT_EQ(settings.theatre(second), QStringLiteral("other"));
    EXPECT_EQ(settings.theatre(dir.filePath(QStringLiteral("third"))), QString());
    ASSERT_EQ(settings.saveTheatre(second, QStringLiteral("again")), QString());
    // Saving an empty text removes that folder's entry, while the other folder's text stays as it
    // was.
    ASSERT_EQ(settings.saveTheatre(first, QString()), QString());
    EXPECT_EQ(settings.theatre(first), QString());
    EXPECT_EQ(settings.theatre(second), QStringLiteral("again"));
    EXPECT_EQ(settings.problem(), QString());
    EXPECT_EQ(settings.presetNames(), QStringList{QStringLiteral("Raid")});
}

// What is at `path`, to tell whether anything changed it: a file's bytes, a folder's entries, a
// link's target, or the kind of thing it is.
QByteArray snapshot(const QString& path) {
    const QFileInfo info(path);
    // A link is checked first, because QFileInfo's isDir and isFile follow links; a link to
    // nothing gives "link to" plus its target, without "(there)".
    if (info.isSymLink())
        return "link to " + info.symLinkTarget().toUtf8() + (info.exists() ? " (there)" : "");
    if (info.isDir())
        return "folder of " + QDir(path)
                                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                                  .join(QLatin1Char(','))
                                  .toUtf8();
    // Anything that is neither a folder nor a plain file, such as a pipe, counts only as
    // "something".
    if (!info.isFile())
        return info.exists() ? "something" : "nothing";
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? "file " + in.readAll() : "unreadable file";
}

// A file that cannot be read whole is ignored and left as it is, with a message naming it:
// every read finds nothing, every write is refused with that message; never a crash or a hang.
TEST_F(UserSettingsTest, ADamagedFileIsIgnoredAndKept) {
    // A preset is saved first, so the object has already held a sound file; the checks below then
    // show that a damaged file is read afresh and the old presets are not kept.
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), raid()), QString());
    const QByteArray unparsable = QByteArray("[presets\n\x01\xff garbage without equals\n");
    const QByteArray badPreset =
        QByteArray("[presets]\n1\\name=Raid\n1\\record=AAAA\nsize=1\n"); // 3 bytes, not 400
    const QByteArray strayLine = QByteArray("[General]\ngameFolder=/games/wwii\nno setting\n");
    const struct {
        const char* what;
        std::function<void()> make;
    } damages[] = {
        {"unparsable", [&] { overwrite(unparsable); }},
        {"a preset that is no mission", [&] { overwrite(badPreset); }},
        {"a line QSettings would drop", [&] { overwrite(strayLine); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(file)); }},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(file + ".gone", file)); }},
#ifdef Q_OS_UNIX
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0); }},
#endif
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        // The previous case may have left a file, link, pipe or folder in place; QFile::remove
        // cannot delete a folder, hence the recursive removal as well.
        QFile::remove(file);
        QDir(file).removeRecursively();
        d.make();
        // The snapshot is taken before any call, so a write by any of the calls below would show
        // up as a difference at the end.
        const QByteArray before = snapshot(file);
        const QString problem = settings.problem();
        EXPECT_TRUE(problem.contains(file)) << problem.toStdString();
        EXPECT_TRUE(settings.presetNames().isEmpty());
        EXPECT_TRUE(settings.recentFiles().isEmpty());
        EXPECT_EQ(settings.gameFolder(), QString());
        EXPECT_EQ(settings.preset(QStringLiteral("Raid"), 200), std::nullopt);
        // Each write is refused with exactly the same message that problem() gives.
        EXPECT_EQ(settings.savePreset(QStringLiteral("New"), raid()), problem);
        EXPECT_EQ(settings.removePreset(QStringLiteral("Raid")), problem);
        EXPECT_EQ(settings.addRecentFile(QStringLiteral("/m/a.msn")), problem);
        EXPECT_EQ(settings.rememberGameFolder(QStringLiteral("/games/other")), problem);
        EXPECT_EQ(settings.theatre(QStringLiteral("/games/wwii")), QString());
        EXPECT_EQ(settings.saveTheatre(QStringLiteral("/games/wwii"), QStringLiteral("x")),
                  problem);
        EXPECT_EQ(snapshot(file), before);
        // Following the dangling link would have created its target; this shows no write went
        // through it.
        EXPECT_FALSE(QFileInfo::exists(file + ".gone"));
    }
}

// The problem is handed out for telling once, to whichever copy asks first; a sound file uses
// up nothing.
TEST_F(UserSettingsTest, TheProblemIsToldOnceAmongCopies) {
    // The copy is made while the file is still sound, and it shares the told-once state with the
    // original.
    UserSettings copy = settings;
    EXPECT_EQ(settings.problemToTell(), QString());
    overwrite("[presets\n");
    const QString problem = settings.problem();
    ASSERT_FALSE(problem.isEmpty());
    // Whichever copy asks first gets the message; after that, neither copy gets it again.
    EXPECT_EQ(copy.problemToTell(), problem);
    EXPECT_EQ(settings.problemToTell(), QString());
    EXPECT_EQ(copy.problemToTell(), QString());
    // A new object reading the same file gets the message again, as a new run of the program
    // would.
    EXPECT_EQ(UserSettings(file).problemToTell(), problem) << "another run";
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The XDG base directory rules: a relative XDG_CONFIG_HOME is ignored, and without a usable HOME
// the home folder comes from the user database, never "//.config".
TEST(UserSettingsFile, FollowsTheXdgBaseDirectoryRules) {
    // Both variables are saved here and written back at the end, because every case below changes
    // them.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    const QString name = QStringLiteral("/sortie-maker/sortie-maker.conf");
    const struct {
        const char* configHome; // nullptr: unset
        const char* home;
        QString expected; // empty: the user database's home folder + "/.config"
    } cases[] = {
        {"/cfg", "/home/u", "/cfg" + name},
        {"/cfg/", "/home/u", "/cfg" + name},
        {"relative/cfg", "/home/u", "/home/u/.config" + name},
        {"", "/home/u", "/home/u/.config" + name},
        {nullptr, "/home/u/", "/home/u/.config" + name},
        {nullptr, nullptr, {}},
        {"relative", "also-relative", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.configHome ? c.configHome : "(unset)") + " " +
                     (c.home ? c.home : "(unset)"));
        // Each case either sets the variable or removes it, because unset and empty are tested as
        // different cases.
        c.configHome ? qputenv("XDG_CONFIG_HOME", c.configHome) : qunsetenv("XDG_CONFIG_HOME");
        c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
        // defaultFile() reads the environment each time it is called, so each case sees its own
        // settings.
        const QString file = UserSettings::defaultFile();
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(file, c.expected);
        } else {
            // Where no usable HOME is given, the path must still be absolute and end in "/.config"
            // plus the name; starting with "//" is what an empty home folder joined with
            // "/.config" would give.
            EXPECT_TRUE(file.startsWith(QLatin1Char('/')) &&
                        !file.startsWith(QStringLiteral("//")) &&
                        file.endsWith(QStringLiteral("/.config") + name))
                << file.toStdString();
        }
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("HOME", savedHome);
}
#endif

} // namespace
