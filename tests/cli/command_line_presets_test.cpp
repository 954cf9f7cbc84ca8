// SPDX-License-Identifier: GPL-3.0-or-later
// make --preset: the choices a window saved as a preset, read from the user's configuration
// folder (here a temporary one), and nothing written anywhere but Savedata.
#include "command_line_fixture.h"
#include "mission_decoder.h"
#include "user_settings.h"

#include <QCryptographicHash>
#include <QDirIterator>

namespace {

using namespace cli_test;

class CommandLinePresets : public CommandLine {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(home()));
        raid = startingChoices(static_cast<int>(demo::targets().size()));
        raid.aircraftType = {12, 13, 20, 21};
        raid.aircraftCount = 6;
        raid.groundStart = true;
        raid.description = QStringLiteral("Dawn raid");
        ASSERT_EQ(settings.savePreset(QStringLiteral("Raid"), raid), QString());
    }
    void TearDown() override { QDir(dir.path()).removeRecursively(); }

    QString config() const { return dir.filePath(QStringLiteral("config")); }
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    // The program with its configuration folder and home in the temporary folder.
    Outcome runWithSettings(const QStringList& arguments) const {
        testsupport::RunOptions options;
        options.environment = {{QStringLiteral("XDG_CONFIG_HOME"), config()},
                               {QStringLiteral("HOME"), home()}};
        return testsupport::runSortieMaker(game->path(), arguments, options);
    }
    // The choices of Savedata/NAME.msn, named after the file as the window names them.
    static MissionChoices written(const QString& name) {
        MissionChoices choices = decodeMission(readFile(savedata(name + ".msn"))).choices;
        choices.fileName = name;
        return choices;
    }

    QTemporaryDir dir;
    UserSettings settings{config() + QStringLiteral("/sortie-maker/sortie-maker.conf")};
    MissionChoices raid;
};

// Every file below `folder` with a digest of its contents.
std::map<QString, QByteArray> contents(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
    }
    return files;
}

TEST_F(CommandLinePresets, MakeStartsFromThePresetAndTheOptionsChangeIt) {
    const auto before = contents(game->path());
    const auto settingsBefore = contents(dir.path());

    const Outcome plain = runWithSettings({"make", "FromPreset", "--preset", "Raid"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    MissionChoices expected = raid;
    expected.fileName = QStringLiteral("FromPreset");
    EXPECT_EQ(written("FromPreset"), expected);

    const Outcome changed =
        runWithSettings({"make", "Changed", "--preset", "Raid", "--number-of-planes", "2"});
    ASSERT_EQ(changed.exitCode, 0) << changed.err.toStdString();
    expected.fileName = QStringLiteral("Changed");
    expected.aircraftCount = 2;
    EXPECT_EQ(written("Changed"), expected);

    // Only the two missions are new; nothing else changed, the settings included.
    auto after = contents(game->path());
    EXPECT_EQ(after.erase(savedata("FromPreset.msn")), 1u);
    EXPECT_EQ(after.erase(savedata("Changed.msn")), 1u);
    EXPECT_EQ(after, before);
    EXPECT_EQ(contents(dir.path()), settingsBefore);
}

TEST_F(CommandLinePresets, AnUnknownPresetOrADamagedFileIsRefused) {
    const Outcome unknown = runWithSettings({"make", "Unknown", "--preset", "Nope"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("No preset \"Nope\"") && unknown.err.contains("Raid"))
        << unknown.err.toStdString();

    const QByteArray damaged("[presets\n\x01 not a setting\n");
    ASSERT_TRUE(testsupport::writeFile(settings.file(), damaged));
    const Outcome refused = runWithSettings({"make", "Damaged", "--preset", "Raid"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(settings.file() + " is damaged")) << refused.err.toStdString();
    EXPECT_EQ(readFile(settings.file()), damaged);
    for (const char* name : {"Unknown.msn", "Damaged.msn"})
        EXPECT_FALSE(QFileInfo::exists(savedata(name))) << name;
}

// A preset is named as every other value: case does not count.
TEST_F(CommandLinePresets, APresetNameIsMatchedWithoutCase) {
    for (const char* name : {"raid", "RAID"}) {
        SCOPED_TRACE(name);
        const Outcome r = runWithSettings({"make", "Cased", "--preset", name});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        MissionChoices expected = raid;
        expected.fileName = QStringLiteral("Cased");
        EXPECT_EQ(written("Cased"), expected);
    }
}

} // namespace
