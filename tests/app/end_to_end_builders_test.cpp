// SPDX-License-Identifier: GPL-3.0-or-later
// Two real builders open on one game folder, a stand-in game started with FLY! in one of them
// that stays up after each flight; then the launching builder killed during its game.
#include "end_to_end_fixture.h"
#include "logbook_store.h"

#include <QProcess>

#include <map>
#include <memory>
#include <optional>

namespace {

using namespace endtoend;

// A sound mission file whose description is `description`: the fixed bytes, the start-up
// choices and the CRC-32 of bytes 5-400 in bytes 1-4.
QByteArray missionFile(const QByteArray& description) {
    QByteArray file(400, '\0');
    for (const auto& [n, value] : std::map<int, int>{{5, 101},
                                                     {6, 2},
                                                     {8, 170},
                                                     {10, 128},
                                                     {273, 1},
                                                     {285, 1},
                                                     {289, 127},
                                                     {293, 4},
                                                     {301, 95},
                                                     {305, 10},
                                                     {321, 16},
                                                     {325, 19},
                                                     {357, 9}})
        file[n - 1] = static_cast<char>(value);
    file.replace(12, description.size(), description);
    const std::uint32_t crc = crc32(file.mid(4));
    for (int i = 0; i < 4; ++i)
        file[i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return file;
}

// The stand-in's step: results with score `score`, written at once, then up for `seconds`.
QByteArray writes(int score, double seconds) {
    return "printf '" + QByteArray::number(score) +
           "\\r\\n3\\r\\n2\\r\\n4\\r\\n1\\r\\n0\\r\\n12\\r\\n1\\r\\n5\\r\\n-1\\r\\n0\\r\\n' > "
           "results.txt\nsleep " +
           QByteArray::number(seconds) + "\n";
}

class EndToEndBuilders : public EndToEnd {
protected:
    void SetUp() override {
        EndToEnd::SetUp();
        bin = QDir(game.outside()).filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(testsupport::writeFile(game.filePath(QStringLiteral("eaw.exe")), "MZ"));
        QFile::remove(game.filePath(QStringLiteral("results.txt")));
        // `wine` runs the game the test left in bin/game, as the builder starts it.
        const QString wine = QDir(bin).filePath(QStringLiteral("wine"));
        ASSERT_TRUE(testsupport::writeFile(wine, "#!/bin/sh\nexec sh '" + QFile::encodeName(bin) +
                                                     "/game'\n"));
        QFile::setPermissions(wine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ':' + savedPath);
        for (const char* name : {"MissionA", "MissionB"})
            ASSERT_TRUE(
                game.writeSavedataFile(QString::fromLatin1(name) + ".msn", missionFile(name)));
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // A builder started with Savedata/`mission`.msn, its window shown with the file's name.
    std::unique_ptr<User> builderWith(const QString& mission, QString& windowId) {
        auto user = std::make_unique<User>(
            game.path(), x.display, QStringList{QStringLiteral("Savedata/%1.msn").arg(mission)});
        windowId = user->waitForWindow(QStringLiteral("Maker - %1\\.msn$").arg(mission));
        return user;
    }
    std::vector<Flight> flights() const {
        LogbookOpening opening =
            LogbookStore::open(savedata(LogbookFileName), LogbookStore::Access::ReadOnly);
        return opening.store ? opening.store->flights() : std::vector<Flight>{};
    }
    std::optional<Launch> openLaunch() const {
        LogbookOpening opening =
            LogbookStore::open(savedata(LogbookFileName), LogbookStore::Access::ReadOnly);
        return opening.store ? opening.store->openLaunchNow() : std::nullopt;
    }

    QString bin;
    QByteArray savedPath;
};

TEST_F(EndToEndBuilders, EveryFlightIsFiledUnderTheLaunchingBuildersMission) {
    QString windowA, windowB;
    std::unique_ptr<User> a = builderWith(QStringLiteral("MissionA"), windowA);
    ASSERT_FALSE(windowA.isEmpty()) << a->errors().toStdString();
    std::unique_ptr<User> b = builderWith(QStringLiteral("MissionB"), windowB);
    ASSERT_FALSE(windowB.isEmpty()) << b->errors().toStdString();

    // Two flights, the game up for longer than the builders wait for a quiet file after each.
    ASSERT_TRUE(testsupport::writeFile(bin + "/game", writes(120, 3) + writes(121, 3)));
    a->focus(windowA);
    a->press(QStringLiteral("alt+f")); // FLY!
    ASSERT_TRUE(testsupport::waitUntil([&] { return flights().size() == 2 && !openLaunch(); },
                                       std::chrono::seconds(40)))
        << flights().size() << " flights";
    std::vector<Flight> recorded = flights();
    EXPECT_EQ(recorded[0].results[0], 120);
    EXPECT_EQ(recorded[1].results[0], 121);
    for (const Flight& flight : recorded)
        EXPECT_TRUE(flight.mission.missionFile.endsWith(QStringLiteral("/MissionA.msn")))
            << flight.mission.missionFile.toStdString();

    // Builder A killed while its game runs: B takes the launch over and files the flight that
    // comes afterwards under MissionA.
    ASSERT_TRUE(testsupport::writeFile(bin + "/game", "sleep 2\n" + writes(130, 1)));
    a->focus(windowA);
    a->press(QStringLiteral("alt+f"));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const std::optional<Launch> launch = openLaunch();
        return launch && launch->game.id != 0;
    })) << "no launch was noted";
    a.reset(); // SIGKILL
    ASSERT_TRUE(testsupport::waitUntil([&] { return flights().size() == 3 && !openLaunch(); },
                                       std::chrono::seconds(40)))
        << flights().size() << " flights";
    recorded = flights();
    EXPECT_EQ(recorded[2].results[0], 130);
    EXPECT_TRUE(recorded[2].mission.missionFile.endsWith(QStringLiteral("/MissionA.msn")))
        << recorded[2].mission.missionFile.toStdString();
    EXPECT_TRUE(b->running());
}

} // namespace
