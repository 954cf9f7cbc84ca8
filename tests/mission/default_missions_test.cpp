// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_missions.h"
#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

TEST(DefaultMissionName, MatchesDefaultStarMsnWithoutRegardToCase) {
    // A name matches when it starts with "default" and ends with ".msn" in any case, with anything
    // or nothing between. A prefix before "default", a suffix after ".msn" or a missing part
    // fails.
    const std::pair<const char*, bool> cases[] = {
        {"default.msn", true},      {"DEFAULT7.MSN", true},      {"Default-x.msn", true},
        {"default 2.Msn", true},    {"MyNewMission.msn", false}, {"xdefault.msn", false},
        {"default.ms", false},      {"default", false},          {"defaultmsn", false},
        {"default.msn.bak", false}, {"defaul.msn", false},       {".msn", false},
    };
    for (const auto& [name, matches] : cases)
        EXPECT_EQ(isDefaultMissionName(QString::fromLatin1(name)), matches) << name;
}

class DefaultMissions : public testing::Test {
protected:
    void SetUp() override { folder = dir.path(); }
    // A name that cannot be created marks the test failed and stops creating the rest.
    void create(const QStringList& names) {
        for (const QString& name : names) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
            file.write("mission");
        }
    }
    // Lists hidden entries and folders too, sorted by name with case counted, so uppercase
    // initials come first.
    [[nodiscard]] QStringList remaining() const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    QTemporaryDir dir;
    QString folder;
};

TEST_F(DefaultMissions, DeletesEveryMatchingFileAndNothingElse) {
    create({"default.msn", "DEFAULT7.MSN", "Default-x.msn", "MyNewMission.msn", "xdefault.msn"});
    // A folder with a matching name must survive, because only files are deleted.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("default9.msn"))); // a folder, not a file

    const RemovalResult first = removeDefaultMissions(folder);
    EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    QStringList deleted = first.deleted;
    // Ignoring case, the order is Default-x, default., DEFAULT7, since '-' sorts before '.' and
    // '.' before '7'.
    deleted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(deleted, (QStringList{"Default-x.msn", "default.msn", "DEFAULT7.MSN"}));
    EXPECT_EQ(remaining(), (QStringList{"MyNewMission.msn", "default9.msn", "xdefault.msn"}));

    // A second pass finds nothing to delete, and that is not an error.
    const RemovalResult second = removeDefaultMissions(folder);
    EXPECT_TRUE(second.error.isEmpty());
    EXPECT_TRUE(second.deleted.isEmpty());
}

TEST_F(DefaultMissions, MissingFolderIsAnErrorNamingIt) {
    const QString missing = QDir(folder).filePath(QStringLiteral("Savedata"));
    // A missing folder is reported by its native path rather than treated as empty.
    const RemovalResult result = removeDefaultMissions(missing);
    EXPECT_TRUE(result.deleted.isEmpty());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missing)))
        << result.error.toStdString();
}

TEST_F(DefaultMissions, StopsAtAFileThatCannotBeDeletedKeepingEarlierDeletions) {
    create({"default1.msn", "default2.msn", "default3.msn", "default4.msn"});
    // The injected remover reports success by its return value. Here it refuses default3.msn and
    // really deletes every other file.
    const auto refuseThird = [](const QString& path) {
        return !path.endsWith(QStringLiteral("default3.msn")) && QFile::remove(path);
    };
    const RemovalResult result = removeDefaultMissions(folder, refuseThird);
    // Files are taken in name order and the run stops at the first refusal, so default4.msn is
    // never tried.
    EXPECT_EQ(result.deleted, (QStringList{"default1.msn", "default2.msn"}));
    EXPECT_TRUE(result.error.contains(QStringLiteral("default3.msn")))
        << result.error.toStdString();
    EXPECT_EQ(remaining(), (QStringList{"default3.msn", "default4.msn"}));
}

// A player marks a file read-only to keep it; the mark holds even for root, who could delete it.
TEST_F(DefaultMissions, AReadOnlyFileIsKeptAndNamedLaterOnesStay) {
    // Only the owner's write bit decides: with group and other write bits the file is still kept,
    // while an owner-writable file is deleted.
    const struct {
        QFile::Permissions permissions;
        bool kept;
    } cases[] = {
        {QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, true},
        {QFile::ReadOwner | QFile::WriteGroup | QFile::WriteOther, true}, // others' bits: no matter
        {QFile::ReadOwner | QFile::WriteOwner, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.permissions));
        create({"default1.msn", "default2.msn", "default3.msn"});
        const QString second = QDir(folder).filePath(QStringLiteral("default2.msn"));
        ASSERT_TRUE(QFile::setPermissions(second, c.permissions));

        const RemovalResult result = removeDefaultMissions(folder);
        if (c.kept) {
            // The first file is already gone when the read-only second one stops the run, and the
            // third is left untouched.
            EXPECT_EQ(result.deleted, QStringList{"default1.msn"});
            EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(second)))
                << result.error.toStdString();
            EXPECT_TRUE(result.error.contains(QStringLiteral("read-only")));
            EXPECT_EQ(remaining(), (QStringList{"default2.msn", "default3.msn"}));
        } else {
            EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
            EXPECT_TRUE(remaining().isEmpty());
        }
        // Write permission is restored and the folder emptied, so the next case starts from
        // nothing.
        QFile::setPermissions(second, QFile::ReadOwner | QFile::WriteOwner);
        for (const QString& name : remaining())
            QFile::remove(QDir(folder).filePath(name));
    }
}

TEST_F(DefaultMissions, AFileThatStaysAfterAReportedDeletionIsAnError) {
    create({"default.msn"});
    // This remover claims success without deleting. The file still being there must be reported,
    // and it is not counted as deleted.
    const RemovalResult result = removeDefaultMissions(folder, [](const QString&) { return true; });
    EXPECT_TRUE(result.deleted.isEmpty());
    EXPECT_TRUE(result.error.contains(QStringLiteral("default.msn")));
}

TEST_F(DefaultMissions, FileSystemRefusalIsAnError) {
#ifdef Q_OS_UNIX
    // Root can remove entries from a folder without write permission, so the refusal would not
    // happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may delete from a read-only folder";
#else
    GTEST_SKIP() << "folder permissions are checked on Unix only";
#endif
    create({"default.msn"});
    // Without owner write permission on the folder, its entries cannot be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const RemovalResult result = removeDefaultMissions(folder);
    // Permissions are restored before any check, so the temporary folder can still be removed when
    // a check fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(result.error.contains(QStringLiteral("default.msn")));
    EXPECT_EQ(remaining(), QStringList{"default.msn"});
}

} // namespace
