// SPDX-License-Identifier: GPL-3.0-or-later
// Saving while another program swaps the mission's name with a symbolic link to an outside file
// as fast as it can: whichever the name is at each moment, the outside file is never written.
#include "mission_encoder.h"
#include "mission_writer.h"
#include "support/files.h"
#include "support/link_swapper.h"
#include "support/temporary_game.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The writer saves until this many saves went through (the name was a file at the time) or it
// has tried MaxAttempts times: the swapper may sleep through many attempts on a loaded machine.
constexpr int Saves = 50;
constexpr int MaxAttempts = 100000;
constexpr uid_t Nobody = 65534;

MissionRecord raceRecord() {
    MissionChoices choices;
    choices.description = QStringLiteral("Race");
    return encodeMission(choices);
}

// Saves until `Saves` saves went through; returns how many did.
int saveRepeatedly(const QString& savedata) {
    int saved = 0;
    for (int attempt = 0; attempt < MaxAttempts && saved < Saves; ++attempt) {
        MissionRecord record = raceRecord();
        saved += writeMissionFile(savedata, QStringLiteral("Race"), record).ok ? 1 : 0;
    }
    return saved;
}

class MissionWriterRace : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.made());
        outsideFile = QDir(game.outside()).filePath(QStringLiteral("precious.txt"));
        QFile file(outsideFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(precious) == precious.size());
        file.close();
        MissionRecord record = raceRecord();
        ASSERT_TRUE(writeMissionFile(game.savedata(), QStringLiteral("Race"), record).ok);
    }
    [[nodiscard]] QString racePath() const { return game.savedataFile(QStringLiteral("Race.msn")); }

    testsupport::TemporaryGame game{testsupport::TemporaryGame::Contents::Savedata};
    QString outsideFile;
    const QByteArray precious = QByteArray(2048, 'p');
};

// The atomic path: a new file renamed onto the name replaces a link, never its target.
TEST_F(MissionWriterRace, ASwappedInLinkIsNeverWrittenThrough) {
    testsupport::LinkSwapper swapper(racePath(), outsideFile);
    swapper.waitForSwaps(1);
    const int saved = saveRepeatedly(game.savedata());
    EXPECT_GT(swapper.swapCount(), 1);
    EXPECT_GT(saved, 0) << "the name was a regular file at times";
    EXPECT_EQ(testsupport::readFile(outsideFile), precious);
}

// The in-place path, as an ordinary user who owns the mission file and the outside file but may
// not add files to Savedata, while the folder's owner swaps the names.
TEST_F(MissionWriterRace, InPlaceASwappedInLinkIsNeverWrittenThrough) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to save as another user than the one who swaps";
    const auto traverse =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString& folder : {game.outside(), game.path(), game.savedata()})
        ASSERT_TRUE(QFile::setPermissions(folder, traverse));
    for (const QString& file : {outsideFile, racePath()})
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), Nobody, Nobody), 0);

    testsupport::LinkSwapper swapper(racePath(), outsideFile);
    swapper.waitForSwaps(1);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(2);
        ::_exit(saveRepeatedly(game.savedata()) > 0 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "no save went through in place (status " << status << ")";
    EXPECT_GT(swapper.swapCount(), 1);
    EXPECT_EQ(testsupport::readFile(outsideFile), precious);
}

} // namespace
