// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started with a mission file: a sound one is opened with every choice, a
// damaged one is refused and the start-up choices stay.
#include "end_to_end_fixture.h"
#include "user_settings.h"

#include <map>

namespace {

using namespace endtoend;

// A mission file as the game reads it: the fixed bytes, `bytes` (byte number to value), the
// description from byte 13 and the CRC-32 of bytes 5-400 in bytes 1-4.
QByteArray missionFile(const std::map<int, int>& bytes, const QByteArray& description) {
    QByteArray file(400, '\0');
    const auto put = [&](int n, int value) { file[n - 1] = static_cast<char>(value); };
    for (const auto& [n, value] : std::map<int, int>{{5, 101}, {6, 2}, {8, 170}})
        put(n, value);
    for (int i = 0; i < description.size(); ++i)
        put(13 + i, description[i]);
    for (const auto& [n, value] : bytes)
        put(n, value);
    const std::uint32_t crc = crc32(file.mid(4));
    for (int i = 0; i < 4; ++i)
        put(1 + i, static_cast<int>((crc >> (8 * i)) & 0xFF));
    return file;
}

// The start-up choices: 1940, Sweep, 4 planes, target 127, home base 95, aircraft 9, 10, 16, 19.
const std::map<int, int> StartUpBytes = {{10, 128}, {273, 1},  {285, 1},  {289, 127}, {293, 4},
                                         {301, 95}, {305, 10}, {321, 16}, {325, 19},  {357, 9}};

// The file at `path` once it holds `size` bytes; what it holds (or nothing) when that does not
// happen in time.
QByteArray readWritten(const QString& path, qsizetype size) {
    EXPECT_TRUE(testsupport::waitForFile(path, size))
        << "no " << size << "-byte file " << path.toStdString() << " appeared";
    return testsupport::readFile(path);
}

// Started with a mission file, the window holds its choices: Ctrl+S writes the same bytes
// under the same name.
TEST_F(EndToEnd, OpensTheMissionNamedOnTheCommandLine) {
    std::map<int, int> choices = StartUpBytes;
    choices[10] = 0;    // ground start
    choices[273] = 4;   // 1945
    choices[281] = 3;   // heavy cloud
    choices[289] = 44;  // target 300
    choices[290] = 1;   //
    choices[293] = 12;  // planes
    choices[305] = 254; // my support aircraft: None
    for (int n = 306; n <= 308; ++n)
        choices[n] = 255;
    choices[357] = 2; // a US aircraft
    const QByteArray bytes = missionFile(choices, QByteArrayLiteral("Night \xe9t\xe9 raid"));
    ASSERT_TRUE(game.writeSavedataFile(QStringLiteral("Night raid.msn"), bytes));

    User user(game.path(), x.display, {QStringLiteral("Savedata/Night raid.msn")});
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
    // The window shows before it opens the file; once open, its title names the file.
    ASSERT_FALSE(user.waitForWindow(QStringLiteral("Maker - Night raid\\.msn$")).isEmpty());
    QFile::remove(savedata(QStringLiteral("Night raid.msn")));
    clickOnAircraftPage(user, 11760 + 1500, 2100 + 2000); // the summary: focus on the window
    user.press(QStringLiteral("ctrl+s"));
    EXPECT_EQ(readWritten(savedata(QStringLiteral("Night raid.msn")), bytes.size()), bytes);
    exitProgram(user);
}

// A damaged file is refused with a message, and the window keeps its start-up choices.
TEST_F(EndToEnd, RefusesADamagedMissionFile) {
    std::map<int, int> choices = StartUpBytes;
    choices[297] = 9; // an altitude no group has
    const QByteArray damaged = missionFile(choices, QByteArrayLiteral("New Mission"));
    ASSERT_TRUE(game.writeSavedataFile(QStringLiteral("Damaged.msn"), damaged));

    User user(game.path(), x.display, {QStringLiteral("Savedata/Damaged.msn")});
    ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
    ASSERT_TRUE(user.dismissMessage());
    clickOnAircraftPage(user, 11760 + 1575, 8340 + 200); // "Make *.msn mission"
    const QByteArray startUp = missionFile(StartUpBytes, QByteArrayLiteral("New Mission"));
    EXPECT_EQ(readWritten(savedata(QStringLiteral("MyNewMission.msn")), startUp.size()), startUp);
    EXPECT_EQ(testsupport::readFile(savedata(QStringLiteral("Damaged.msn"))), damaged);
    exitProgram(user);
}

// Started outside every game folder (a double click on a file in a file manager): a file in a
// game's Savedata folder opens in that game, a file from anywhere else in the game folder chosen
// before.
TEST_F(EndToEnd, OpensAMissionFileFromOutsideTheGameFolder) {
    const QByteArray bytes = missionFile(StartUpBytes, QByteArrayLiteral("From elsewhere"));
    ASSERT_TRUE(game.writeSavedataFile(QStringLiteral("Inside.msn"), bytes));
    const QString downloads = QDir(game.outside()).filePath(QStringLiteral("Downloads"));
    ASSERT_TRUE(QDir().mkpath(downloads));
    ASSERT_TRUE(demo::writeFile(downloads, QStringLiteral("Loose.msn"), bytes));
    const struct {
        QString file;
        QString title;
    } cases[] = {
        {savedata(QStringLiteral("Inside.msn")), QStringLiteral("Maker - Inside\\.msn$")},
        {QDir(downloads).filePath(QStringLiteral("Loose.msn")),
         QStringLiteral("Maker - Loose\\.msn$")},
    };
    ASSERT_EQ(UserSettings().rememberGameFolder(game.path()), QString());
    for (const auto& c : cases) {
        User user(downloads, x.display, {c.file});
        ASSERT_TRUE(user.findWindow()) << user.errors().toStdString();
        EXPECT_FALSE(user.waitForWindow(c.title).isEmpty()) << c.file.toStdString();
        exitProgram(user);
    }
}

} // namespace
