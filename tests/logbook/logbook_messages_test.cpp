// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook's failures in plain words: what happened, which file, what to do; the database's
// own text only as the detail.
#include "logbook_store.h"
#include "logbook_test_support.h"
#include "numbered_flight.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

class LogbookMessagesTest : public testing::Test {
public:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    QString path() const { return dir.filePath(LogbookFileName); }
    QTemporaryDir dir;
};

TEST_F(LogbookMessagesTest, EachFailureSaysWhatToDo) {
    struct Case {
        const char* name;
        std::function<void(LogbookMessagesTest&)> make;
        const char* advice;
    };
    const std::vector<Case> cases{
        {"a read-only logbook whose last change was cut short",
         [](LogbookMessagesTest& t) {
             {
                 // Opens once to create a valid logbook; the store is released at the inner brace,
                 // before the file is copied.
                 LogbookOpening opening = LogbookStore::open(t.path());
                 ASSERT_TRUE(opening.store);
             }
             // A copy taken while a change is under way, its journal as SQLite leaves it once
             // the journal is synced (its magic number and page count written): a hot journal.
             QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
             db.setDatabaseName(t.path());
             ASSERT_TRUE(db.open());
             QSqlQuery change(db);
             ASSERT_TRUE(change.exec(QStringLiteral("BEGIN EXCLUSIVE")));
             ASSERT_TRUE(change.exec(QStringLiteral("UPDATE logbook SET created = 'x'")));
             QByteArray journal = testsupport::readFile(t.path() + "-journal");
             const QByteArray database = testsupport::readFile(t.path());
             // The query and the connection handle are dropped, in that order, before
             // removeDatabase, so the named connection is no longer in use when it is removed.
             change.exec(QStringLiteral("ROLLBACK"));
             change = QSqlQuery();
             db.close();
             db = QSqlDatabase();
             QSqlDatabase::removeDatabase("writer");
             // The first 12 bytes are overwritten next, so a shorter journal could not be patched.
             ASSERT_GE(journal.size(), 12);
             journal.replace(0, 12, QByteArray::fromHex("d9d505f920a163d700000001"));
             // Writing back the copies taken mid-change leaves the file as if that change had been
             // cut short, and making it read-only stops the opener from undoing it.
             writeBytes(t.path(), database);
             writeBytes(t.path() + "-journal", journal);
             ASSERT_TRUE(QFile::setPermissions(t.path(), QFile::ReadOwner));
         },
         "was cut short and must be undone before it can be read, which needs writing; make "
         "the file and its folder writable"},
        {"tables another program changed",
         [](LogbookMessagesTest& t) {
             {
                 LogbookOpening opening = LogbookStore::open(t.path());
                 ASSERT_TRUE(opening.store);
             }
             // Dropping the medal column leaves tables whose shape no longer matches the
             // logbook's.
             runSql(t.path(), {QStringLiteral("ALTER TABLE flights DROP COLUMN medal")});
         },
         "move the file away"},
        {"damaged", [](LogbookMessagesTest& t) { writeBytes(t.path(), QByteArray(4096, 'x')); },
         "move the file away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no logbook and no journal; write permission is restored first
        // because the hot-journal case leaves the file read-only.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path());
        QFile::remove(path() + "-journal");
        c.make(*this);
        // The failure may come at opening, at reading or at recording, so the message is taken
        // from the first step that reports one.
        LogbookOpening opening = LogbookStore::open(path());
        QString message = opening.error;
        if (opening.store) {
            const std::vector<Flight> read = opening.store->flights(&message);
            if (message.isEmpty())
                message = opening.store->record(numberedFlight(1));
        }
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path()))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.advice))) << message.toStdString();
        // The driver's own bound-parameter text must not be what the user is shown.
        EXPECT_FALSE(message.contains(QLatin1String("Parameter count mismatch")))
            << message.toStdString();
    }
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace
