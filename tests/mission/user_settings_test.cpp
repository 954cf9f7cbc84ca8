// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings.h"

#include "mission_rules.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class UserSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("config/sortie-maker/sortie-maker.conf"));
    UserSettings settings{file};

    static MissionChoices raid() {
        MissionChoices choices = startingChoices(200);
        choices.aircraftType = {12, 13, 20, 21};
        choices.aircraftCount = 6;
        choices.groundStart = true;
        choices.targetIndex = 150;
        choices.description = QStringLiteral("Dawn raid");
        choices.fileName = QStringLiteral("Raid");
        return choices;
    }
    void damage(const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

TEST_F(UserSettingsTest, PresetsAreSavedReplacedAndRemoved) {
    EXPECT_TRUE(settings.presetNames().isEmpty());
    EXPECT_EQ(settings.problem(), QString());
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), raid()), QString());
    ASSERT_EQ(settings.savePreset(QStringLiteral("Sweep"), MissionChoices{}), QString());
    EXPECT_EQ(settings.presetNames(), (QStringList{"Raid", "Sweep"}));

    // Another reader of the same file finds it; the file name is no part of a preset.
    MissionChoices expected = raid();
    expected.fileName.clear();
    EXPECT_EQ(UserSettings(file).preset(QStringLiteral("Raid"), 200), expected);
    EXPECT_EQ(settings.preset(QStringLiteral("Raid"), 150), std::nullopt) << "past the targets";
    EXPECT_EQ(settings.preset(QStringLiteral("Unknown"), 200), std::nullopt);

    MissionChoices changed = raid();
    changed.aircraftCount = 2;
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), changed), QString());
    EXPECT_EQ(settings.presetNames(), (QStringList{"Raid", "Sweep"}));
    EXPECT_EQ(settings.preset(QStringLiteral("Raid"), 200)->aircraftCount, 2);

    ASSERT_EQ(settings.removePreset(QStringLiteral("Raid")), QString());
    EXPECT_EQ(settings.presetNames(), QStringList{"Sweep"});
    EXPECT_FALSE(settings.savePreset(QStringLiteral("  "), raid()).isEmpty());
}

TEST_F(UserSettingsTest, RecentFilesAreNewestFirstWithoutRepeats) {
    for (int i = 0; i < UserSettings::MaxRecentFiles + 2; ++i)
        ASSERT_EQ(settings.addRecentFile(QStringLiteral("/m/%1.msn").arg(i)), QString());
    QStringList files = settings.recentFiles();
    ASSERT_EQ(files.size(), UserSettings::MaxRecentFiles);
    EXPECT_EQ(files.first(), QStringLiteral("/m/11.msn"));
    EXPECT_EQ(files.last(), QStringLiteral("/m/2.msn"));

    ASSERT_EQ(settings.addRecentFile(QStringLiteral("/m/5.msn")), QString());
    files = settings.recentFiles();
    EXPECT_EQ(files.first(), QStringLiteral("/m/5.msn"));
    EXPECT_EQ(files.count(QStringLiteral("/m/5.msn")), 1);
}

// A damaged file is ignored and left as it is, with a message naming it; never a crash.
TEST_F(UserSettingsTest, ADamagedFileIsIgnoredAndKept) {
    ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), raid()), QString());
    const QByteArray unparsable = QByteArray("[presets\n\x01\xff garbage without equals\n");
    const QByteArray badPreset =
        QByteArray("[presets]\n1\\name=Raid\n1\\record=AAAA\nsize=1\n"); // 3 bytes, not 400
    for (const QByteArray& bytes : {unparsable, badPreset}) {
        SCOPED_TRACE(bytes.toStdString());
        damage(bytes);
        EXPECT_TRUE(settings.problem().contains(file)) << settings.problem().toStdString();
        EXPECT_TRUE(settings.presetNames().isEmpty());
        EXPECT_TRUE(settings.recentFiles().isEmpty());
        EXPECT_EQ(settings.preset(QStringLiteral("Raid"), 200), std::nullopt);
        EXPECT_EQ(settings.savePreset(QStringLiteral("New"), raid()), settings.problem());
        EXPECT_EQ(settings.addRecentFile(QStringLiteral("/m/a.msn")), settings.problem());
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
    }
}

} // namespace
