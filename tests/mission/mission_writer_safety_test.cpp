// SPDX-License-Identifier: GPL-3.0-or-later
// The mission writer when the disk is full, a write comes up short, the folder is read-only or
// the old file is protected: the user always hears of it, and an old file stays as it was.
#include "mission_encoder.h"
#include "mission_writer.h"
#include "support/files.h"
#include "support/temporary_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::readFile;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A record other than the one on disk, so that a save that went through would show.
MissionRecord changedRecord() {
    MissionChoices choices;
    choices.description = QStringLiteral("Changed");
    return encodeMission(choices);
}

class MissionWriterSafety : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.made()); }
    [[nodiscard]] QString savedata() const { return game.savedata(); }
    [[nodiscard]] QString missionPath(const QString& name) const {
        return QDir(savedata()).filePath(name + ".msn");
    }
    [[nodiscard]] QStringList savedataFiles() const {
        return QDir(savedata()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // An old mission file of 400 bytes, written by the writer itself.
    QByteArray writeOldMission(const QString& name) {
        MissionRecord old = encodeMission(MissionChoices{});
        EXPECT_TRUE(writeMissionFile(savedata(), name, old).ok);
        return readFile(missionPath(name));
    }

    testsupport::TemporaryGame game{testsupport::TemporaryGame::Contents::Savedata};
};

// Savedata on a small file system that is then filled up.
class FullDisk : public MissionWriterSafety {
protected:
    void SetUp() override {
        MissionWriterSafety::SetUp();
        const QByteArray target = QFile::encodeName(savedata());
        if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno)
                         << "); the injected short writes cover the same path";
        mounted = true;
    }
    void TearDown() override {
        if (mounted)
            ::umount2(QFile::encodeName(savedata()).constData(), MNT_DETACH);
    }
    // Writes a filler file until the file system has no room left.
    void fillUp() {
        QFile filler(QDir(savedata()).filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        for (int i = 0; i < 64; ++i)
            if (filler.write(block) != block.size())
                return;
        FAIL() << "the 64 KiB file system never filled up";
    }

    bool mounted = false;
};

TEST_F(FullDisk, NothingIsReplacedAndTheUserIsTold) {
    const QByteArray old = writeOldMission("Old");
    ASSERT_EQ(old.size(), 400);
    fillUp();

    for (const QString& name : {QString("Old"), QString("New")}) {
        SCOPED_TRACE(name.toStdString());
        MissionRecord record = changedRecord();
        const MissionRecord before = record;
        const SaveResult result = writeMissionFile(savedata(), name, record);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missionPath(name))))
            << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << result.error.toStdString();
        EXPECT_EQ(record, before);
    }
    EXPECT_EQ(readFile(missionPath("Old")), old);
    EXPECT_EQ(savedataFiles(), (QStringList{"Old.msn", "filler"})) << "no new or temporary file";
}

// The seam of the writer stands in for a device that writes less than it was given.
TEST_F(MissionWriterSafety, AShortWriteReplacesNothingAndIsReported) {
    const QByteArray old = writeOldMission("Old");
    const struct {
        const char* what;
        MissionBytesWriter write;
        const char* reason;
    } cases[] = {
        {"half written",
         [](QIODevice& file, const QByteArray& bytes) { return file.write(bytes.first(200)); },
         "only 200 of 400 bytes"},
        {"nothing written", [](QIODevice&, const QByteArray&) { return qint64(0); },
         "only 0 of 400 bytes"},
        {"failed without a reason", [](QIODevice&, const QByteArray&) { return qint64(-1); },
         "only 0 of 400 bytes"},
    };
    for (const auto& c : cases) {
        for (const QString& name : {QString("Old"), QString("New")}) {
            SCOPED_TRACE(std::string(c.what) + " " + name.toStdString());
            MissionRecord record = changedRecord();
            const SaveResult result = writeMissionFile(savedata(), name, record, c.write);
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missionPath(name))) &&
                        result.error.contains(QString::fromLatin1(c.reason)))
                << result.error.toStdString();
            EXPECT_EQ(record, changedRecord());
        }
    }
    EXPECT_EQ(readFile(missionPath("Old")), old);
    EXPECT_EQ(savedataFiles(), QStringList{"Old.msn"});
}

// A mission file without its owner's write bit is one the user protects, even from root.
TEST_F(MissionWriterSafety, AReadOnlyMissionFileIsKept) {
    const QByteArray old = writeOldMission("Kept");
    ASSERT_TRUE(QFile::setPermissions(missionPath("Kept"),
                                      QFile::ReadOwner | QFile::ReadOther | QFile::WriteOther));
    MissionRecord record = changedRecord();
    const SaveResult result = writeMissionFile(savedata(), "Kept", record);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missionPath("Kept"))) &&
                result.error.contains(QStringLiteral("read-only")))
        << result.error.toStdString();
    EXPECT_EQ(readFile(missionPath("Kept")), old);
}

// Saves as an unprivileged user when run as root, who could create files in any folder.
SaveResult saveAsOrdinaryUser(const QString& folder, const QString& name,
                              const MissionBytesWriter& write = {}) {
    MissionRecord record = changedRecord();
    if (::geteuid() != 0)
        return writeMissionFile(folder, name, record, write);
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, {}, QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t Nobody = 65534;
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(2);
        const SaveResult result = writeMissionFile(folder, name, record, write);
        const QByteArray report = (result.ok ? "1" : "0") + result.error.toUtf8();
        const bool sent = ::write(channel[1], report.constData(), size_t(report.size())) ==
                          ssize_t(report.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.isEmpty())
        return {false, {}, QStringLiteral("the unprivileged save did not run")};
    return {report[0] == '1', {}, QString::fromUtf8(report.mid(1))};
}

// Atomic where the folder allows the temporary file (a new file takes the old one's place), in
// place where only the existing file may be written.
TEST_F(MissionWriterSafety, AReadOnlyFolderStillLetsAWritableMissionBeOverwritten) {
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    const auto open = readOnly | QFile::WriteOwner | QFile::WriteOther;
    for (const QString& folder : {game.outside(), game.path()}) // open to the ordinary user
        ASSERT_TRUE(QFile::setPermissions(folder, readOnly | QFile::WriteOwner));
    const QByteArray old = writeOldMission("Old");
    const auto writable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(missionPath("Old"), writable));
    const QByteArray changed = [] {
        MissionRecord r = changedRecord();
        stampChecksum(r);
        return r.toBytes();
    }();

    // Writable folder: the atomic path.
    ASSERT_TRUE(QFile::setPermissions(savedata(), open));
    ino_t inode = inodeOf(missionPath("Old"));
    SaveResult result = saveAsOrdinaryUser(savedata(), "Old");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(readFile(missionPath("Old")), changed);
    EXPECT_NE(inodeOf(missionPath("Old")), inode) << "written through a temporary file";

    // Read-only folder: the existing file is written in place; a new one cannot be made.
    writeFile(missionPath("Old"), old);
    ASSERT_TRUE(QFile::setPermissions(missionPath("Old"), writable));
    ASSERT_TRUE(QFile::setPermissions(savedata(), readOnly));
    inode = inodeOf(missionPath("Old"));
    result = saveAsOrdinaryUser(savedata(), "Old");
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(readFile(missionPath("Old")), changed);
    EXPECT_EQ(inodeOf(missionPath("Old")), inode) << "written in place";

    result = saveAsOrdinaryUser(savedata(), "New");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missionPath("New"))))
        << result.error.toStdString();
    EXPECT_FALSE(QFile::exists(missionPath("New")));
    EXPECT_EQ(savedataFiles(), QStringList{"Old.msn"});
    ASSERT_TRUE(QFile::setPermissions(savedata(), open)); // so the folder can be removed
}

// The in-place path keeps the old file's bytes and puts them back when the new write fails.
TEST_F(MissionWriterSafety, AFailedWriteInPlacePutsTheOldFileBack) {
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    for (const QString& folder : {game.outside(), game.path()}) // open to the ordinary user
        ASSERT_TRUE(QFile::setPermissions(folder, readOnly | QFile::WriteOwner));
    const QByteArray old = writeOldMission("Old") + "and a longer tail";
    writeFile(missionPath("Old"), old);
    ASSERT_TRUE(QFile::setPermissions(missionPath("Old"), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ReadOther |
                                                              QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(savedata(), readOnly));
    const ino_t inode = inodeOf(missionPath("Old"));
    const struct {
        const char* what;
        MissionBytesWriter write;
    } cases[] = {
        {"half written then failed",
         [](QIODevice& file, const QByteArray& bytes) {
             file.write(bytes.first(200));
             return qint64(-1);
         }},
        {"all but the last byte",
         [](QIODevice& file, const QByteArray& bytes) { return file.write(bytes.chopped(1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveResult result = saveAsOrdinaryUser(savedata(), "Old", c.write);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains("put back as it was")) << result.error.toStdString();
        EXPECT_EQ(readFile(missionPath("Old")), old);
        EXPECT_EQ(inodeOf(missionPath("Old")), inode) << "the in-place path was taken";
    }
    ASSERT_TRUE(QFile::setPermissions(savedata(), readOnly | QFile::WriteOwner));
}

// Only a regular file is written: a symbolic link is not followed (not even to a mission file
// outside Savedata), and a folder or a pipe of the mission's name is left alone.
TEST_F(MissionWriterSafety, OnlyARegularFileIsWritten) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString outsideFile = outside.filePath("Outside.msn");
    const QByteArray outsideBytes = QByteArray(400, 'o');
    writeFile(outsideFile, outsideBytes);
    ASSERT_TRUE(QFile::link(outsideFile, missionPath("Link")));
    ASSERT_TRUE(QFile::link(outside.filePath("Missing.msn"), missionPath("Dangling")));
    ASSERT_TRUE(QDir(savedata()).mkdir("Folder.msn"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(missionPath("Pipe")).constData(), 0644), 0);
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"Link", "symbolic link to"},
        {"link", "symbolic link to"}, // the name is matched without regard to case
        {"Dangling", "symbolic link to"},
        {"Folder", "it is a folder"},
        {"Pipe", "device, pipe or socket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MissionRecord record = changedRecord();
        const SaveResult result = writeMissionFile(savedata(), c.name, record);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(result.path)) &&
                    result.error.contains(QString::fromLatin1(c.reason)))
            << result.error.toStdString();
        EXPECT_EQ(record, changedRecord());
    }
    EXPECT_EQ(readFile(outsideFile), outsideBytes);
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("Missing.msn")));
    EXPECT_TRUE(QFileInfo(missionPath("Link")).isSymLink());
}

} // namespace
