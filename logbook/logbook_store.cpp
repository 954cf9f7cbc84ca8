// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_store.h"

#include "logbook_sql.h"

#include "game_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace {

// Schema steps: entry v brings a logbook from version v to v + 1. Written out, never changed
// once released: a new schema is a new entry.
const std::vector<QStringList>& migrations() {
    static const std::vector<QStringList> steps{
        {
            QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE flights ("
                           " id INTEGER PRIMARY KEY,"
                           " recorded TEXT NOT NULL,"
                           " mission_file TEXT NOT NULL,"
                           " description TEXT NOT NULL,"
                           " aircraft TEXT NOT NULL,"
                           " target TEXT NOT NULL,"
                           " home_base TEXT NOT NULL,"
                           " score REAL, destroyed REAL, fate REAL, rating REAL, outcome REAL,"
                           " squadron_kills REAL, squadron_losses REAL, ground_targets REAL,"
                           " promotion REAL, medal REAL,"
                           " fingerprint TEXT NOT NULL)"),
        },
        {
            // One row per flight, by construction. Earlier versions could record a flight
            // twice; such rows are kept, told apart by their id.
            QStringLiteral("UPDATE flights SET fingerprint = fingerprint || '#' || id"
                           " WHERE id NOT IN (SELECT min(id) FROM flights GROUP BY fingerprint)"),
            QStringLiteral("CREATE UNIQUE INDEX flights_fingerprint ON flights (fingerprint)"),
        },
        {
            // The starts of the game with FLY!, seen by every builder on the folder, and when
            // the logbook was made (unknown, the empty text, for one made before). Each step
            // holds when it has been taken before.
            QStringLiteral("CREATE TABLE IF NOT EXISTS launches ("
                           " id INTEGER PRIMARY KEY,"
                           " launched TEXT NOT NULL,"
                           " mission_file TEXT NOT NULL,"
                           " description TEXT NOT NULL,"
                           " aircraft TEXT NOT NULL,"
                           " target TEXT NOT NULL,"
                           " home_base TEXT NOT NULL,"
                           " builder_process INTEGER NOT NULL,"
                           " builder_started TEXT NOT NULL,"
                           " recorder TEXT NOT NULL,"
                           " game_process INTEGER NOT NULL DEFAULT 0,"
                           " game_started TEXT NOT NULL DEFAULT '',"
                           " results_stamp TEXT NOT NULL,"
                           " closed TEXT)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS launches_open ON launches (id)"
                           " WHERE closed IS NULL"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS logbook (created TEXT NOT NULL)"),
            QStringLiteral(
                "INSERT INTO logbook SELECT '' WHERE NOT EXISTS (SELECT 1 FROM logbook)"),
        },
    };
    return steps;
}

const QString MissionColumns =
    QStringLiteral("recorded, mission_file, description, aircraft, target, home_base");

QString resultColumnList() {
    QStringList names;
    for (const ResultColumn& column : ResultColumns)
        names << QString::fromLatin1(column.column);
    return names.join(QStringLiteral(", "));
}

// The schema version of an open database; -1 with `problem` set when it is no logbook.
int schemaVersion(QSqlDatabase& db, QString& problem) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master"))) {
        problem = plainReason(query.lastError());
        return -1;
    }
    bool hasVersion = false;
    bool hasOther = false;
    while (query.next())
        (query.value(0).toString() == QLatin1String("schema_version") ? hasVersion : hasOther) =
            true;
    if (!hasVersion) {
        if (hasOther)
            problem = LogbookTexts::tr("it holds other data than a logbook.");
        return hasOther ? -1 : 0;
    }
    if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next()) {
        problem = plainReason(query.lastError());
        return -1;
    }
    return query.value(0).toInt();
}

// Checks that the file is a sound logbook and brings its schema forward; empty on success.
QString checkAndMigrate(QSqlDatabase& db, bool readOnly, bool& empty) {
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")) || !check.next())
        return plainReason(check.lastError());
    if (check.value(0).toString() != QLatin1String("ok"))
        return LogbookTexts::tr("it is damaged (detail: %1).")
            .arg(check.value(0).toString().section(QLatin1Char('\n'), 0, 0).simplified());
    check.finish();

    QString problem;
    const int version = schemaVersion(db, problem);
    if (version < 0)
        return problem;
    const int current = LogbookStore::SchemaVersion;
    if (version > current)
        return LogbookTexts::tr("it was written by a newer version of this program (logbook "
                                "version %1; this one knows up to %2).")
            .arg(version)
            .arg(current);
    // Every version keeps the columns a reader reads: a reader brings nothing forward.
    if (readOnly) {
        empty = version == 0;
        return {};
    }
    for (int v = version; v < current; ++v) {
        if (!db.transaction())
            return plainReason(db.lastError());
        QSqlQuery step(db);
        QStringList statements = migrations()[static_cast<std::size_t>(v)];
        statements << QStringLiteral("DELETE FROM schema_version")
                   << QStringLiteral("INSERT INTO schema_version VALUES (%1)").arg(v + 1);
        if (version == 0 && v + 1 == current) // made now: results older than this are not its
            statements << QStringLiteral("UPDATE logbook SET created = '%1'")
                              .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        for (const QString& statement : statements) {
            if (!step.exec(statement)) {
                const QString reason = plainReason(step.lastError());
                db.rollback();
                return reason;
            }
        }
        if (!db.commit()) {
            const QString reason = plainReason(db.lastError());
            db.rollback();
            return reason;
        }
    }
    return {};
}

} // namespace

// A database failure in plain words with what to do, SQLite's own text kept as the detail.
QString plainReason(const QSqlError& error) {
    struct Reason {
        int code; // SQLite's result code: an extended code, else a primary one
        const char* words;
    };
    static constexpr Reason Reasons[] = {
        {5, QT_TRANSLATE_NOOP("Logbook", "another program is using it (it is locked); try "
                                         "again once that program has finished")}, // BUSY
        {6, QT_TRANSLATE_NOOP("Logbook", "another program is using it (it is locked); try "
                                         "again once that program has finished")}, // LOCKED
        {776, QT_TRANSLATE_NOOP("Logbook", // READONLY_ROLLBACK: a hot journal, no write access
                                "a change to it was cut short and must be undone before it can "
                                "be read, which needs writing; make the file and its folder "
                                "writable, then try again")},
        {8, QT_TRANSLATE_NOOP("Logbook", "it cannot be written (read-only); make the file and "
                                         "its folder writable")}, // READONLY
        {10, QT_TRANSLATE_NOOP("Logbook", "the disk could not be read or written; check the "
                                          "disk, then try again")}, // IOERR
        {11, QT_TRANSLATE_NOOP("Logbook", "it is damaged; move the file away (the builder then "
                                          "starts a new logbook) and keep it for repair")},
        {13, QT_TRANSLATE_NOOP("Logbook", "the disk is full; make room on it")}, // FULL
        {14, QT_TRANSLATE_NOOP("Logbook", "the file cannot be opened; make the file and its "
                                          "folder readable and writable")}, // CANTOPEN
        {26, QT_TRANSLATE_NOOP("Logbook", "it is damaged; move the file away (the builder then "
                                          "starts a new logbook) and keep it for repair")},
        {1, QT_TRANSLATE_NOOP("Logbook", // ERROR: a statement the file's tables do not fit
                              "its tables are not those this program writes (another program "
                              "changed them); move the file away (the builder then starts a "
                              "new logbook)")},
    };
    const int extended = error.nativeErrorCode().toInt();
    const auto find = [](int code) {
        return std::find_if(std::begin(Reasons), std::end(Reasons),
                            [&](const Reason& reason) { return reason.code == code; });
    };
    auto known = find(extended);
    if (known == std::end(Reasons))
        known = find(extended & 0xff);
    const QString words =
        LogbookTexts::tr(known != std::end(Reasons)
                             ? known->words
                             : QT_TRANSLATE_NOOP("Logbook", "the database reported a problem"));
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return detail.isEmpty() ? LogbookTexts::tr("%1.").arg(words)
                            : LogbookTexts::tr("%1 (detail: %2).").arg(words, detail.trimmed());
}

bool logbookFileIsThere(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

LogbookStore::LogbookStore(QString path, QString connection, bool readOnly)
    : filePath(std::move(path)), connectionName(std::move(connection)), readOnly(readOnly) {}

LogbookStore::~LogbookStore() {
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

LogbookOpening LogbookStore::open(const QString& path, Access access) {
    const auto refuse = [&](const QString& reason) {
        return LogbookOpening{nullptr, LogbookTexts::tr("The logbook %1 cannot be used: %2")
                                           .arg(QDir::toNativeSeparators(path), reason)};
    };
    bool readOnly = access == Access::ReadOnly;
    if (const QString problem = GameFolders::notRegularFileProblem(path); !problem.isEmpty())
        return refuse(problem + QLatin1Char('.'));
    bool protectedFile = false;
    const QFileInfo info(path);
    if (info.exists()) {
        // The owner's write bit marks a file the user protects, also for root.
        protectedFile = !info.permission(QFile::WriteOwner);
        readOnly = readOnly || protectedFile;
    } else if (readOnly) {
        return refuse(LogbookTexts::tr("there is no such file."));
    }

    static std::atomic<int> connections{0};
    const QString connection = QStringLiteral("logbook-%1").arg(++connections);
    // From here on the store's destructor removes the connection on every path.
    std::unique_ptr<LogbookStore> store(new LogbookStore(path, connection, readOnly));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        if (!db.isValid())
            return refuse(LogbookTexts::tr("the SQLite driver of Qt SQL is not installed."));
        db.setDatabaseName(path);
        // A reader of a file it may write opens it for writing all the same, so that SQLite can
        // roll back what a crashed recorder left in its journal; the store itself writes nothing.
        db.setConnectOptions(protectedFile ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000;"
                                                            "QSQLITE_OPEN_READONLY")
                                           : QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        if (!db.open())
            return refuse(plainReason(db.lastError()));
        const QString problem = checkAndMigrate(db, readOnly, store->empty);
        if (!problem.isEmpty())
            return refuse(problem);
    }
    return {std::move(store), {}};
}

QString LogbookStore::failure(const QString& sentence, const QString& reason) const {
    return QString(sentence).arg(QDir::toNativeSeparators(filePath), reason);
}

QString LogbookStore::record(const Flight& flight, bool* added, const Launch* launch) {
    if (added)
        *added = false;
    const QString what = LogbookTexts::tr("The logbook %1 could not record this flight: %2");
    if (readOnly)
        return failure(what, LogbookTexts::tr("the file is read-only; make it writable."));
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery insert(db);
    // The write lock from the start: the checks and the insert are one.
    if (!insert.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(what, plainReason(insert.lastError()));
    // An empty text may arrive as a null one: it is stored as an empty text.
    QStringList values{QStringLiteral("?")};
    values << QStringList(5, QStringLiteral("coalesce(?, '')"))
           << QStringList(static_cast<int>(ResultColumns.size()) + 1, QStringLiteral("?"));
    // A flight of a launch: only while the launch is open and by its recorder. Otherwise not
    // again when the same results are there already, recorded after the launch they came
    // after (any time, without a launch). Never two rows of one fingerprint. The results' rows
    // are found through the fingerprint's index: the content alone, or followed by '@' and a
    // launch time (every such text lies between content + '@' and content + 'A').
    const QString condition =
        launch ? QStringLiteral(" WHERE EXISTS (SELECT 1 FROM launches WHERE id = ?"
                                " AND recorder = ? AND closed IS NULL)")
               : QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM flights WHERE"
                                " (fingerprint = ? OR (fingerprint > ? AND fingerprint < ?))"
                                " AND recorded >= coalesce(?, ''))");
    if (!insert.prepare(QStringLiteral("INSERT INTO flights (%1, %2, fingerprint) SELECT %3%4"
                                       " ON CONFLICT (fingerprint) DO NOTHING")
                            .arg(MissionColumns, resultColumnList(),
                                 values.join(QStringLiteral(", ")), condition))) {
        const QString reason = plainReason(insert.lastError());
        db.rollback();
        return failure(what, reason);
    }
    insert.addBindValue(flight.recorded.toUTC().toString(Qt::ISODateWithMs));
    insert.addBindValue(flight.mission.missionFile);
    insert.addBindValue(flight.mission.description);
    insert.addBindValue(flight.mission.aircraft);
    insert.addBindValue(flight.mission.target);
    insert.addBindValue(flight.mission.homeBase);
    for (const std::optional<double>& value : flight.results) // no infinity or NaN is stored
        insert.addBindValue(value && std::isfinite(*value)
                                ? QVariant(*value)
                                : QVariant(QMetaType::fromType<double>()));
    insert.addBindValue(flight.fingerprint);
    if (launch) {
        insert.addBindValue(launch->id);
        insert.addBindValue(launch->recorder);
    } else {
        const QString content = flight.fingerprint.section(u'@', 0, 0);
        insert.addBindValue(content);
        insert.addBindValue(content + u'@');
        insert.addBindValue(content + u'A');
        insert.addBindValue(flight.fingerprint.section(u'@', 1));
    }
    if (!insert.exec()) {
        const QString reason = plainReason(insert.lastError());
        db.rollback();
        return failure(what, reason);
    }
    const bool inserted = insert.numRowsAffected() > 0;
    if (!db.commit()) {
        const QString reason = plainReason(db.lastError());
        db.rollback();
        return failure(what, reason);
    }
    if (added)
        *added = inserted;
    return {};
}

std::vector<Flight> LogbookStore::flights(QString* error, qint64 afterId) const {
    std::vector<Flight> result;
    if (empty)
        return result; // an empty file: a logbook without flights
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    const bool prepared =
        query.prepare(QStringLiteral("SELECT id, %1, %2, fingerprint FROM flights WHERE id > ?"
                                     " ORDER BY id")
                          .arg(MissionColumns, resultColumnList()));
    query.addBindValue(afterId);
    if (!prepared || !query.exec()) {
        if (error)
            *error = failure(LogbookTexts::tr("The logbook %1 could not be read: %2"),
                             plainReason(query.lastError()));
        return result;
    }
    while (query.next()) {
        Flight flight;
        flight.id = query.value(0).toLongLong();
        flight.recorded = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        flight.mission = {query.value(2).toString(), query.value(3).toString(),
                          query.value(4).toString(), query.value(5).toString(),
                          query.value(6).toString()};
        for (std::size_t i = 0; i < ResultColumns.size(); ++i) {
            const QVariant value = query.value(7 + static_cast<int>(i));
            if (!value.isNull())
                flight.results[i] = value.toDouble();
        }
        flight.fingerprint = query.value(7 + static_cast<int>(ResultColumns.size())).toString();
        result.push_back(std::move(flight));
    }
    return result;
}

QString LogbookStore::lastFingerprint() const {
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (query.exec(QStringLiteral("SELECT fingerprint FROM flights ORDER BY id DESC LIMIT 1")) &&
        query.next())
        return query.value(0).toString();
    return {};
}
