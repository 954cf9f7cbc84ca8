// SPDX-License-Identifier: GPL-3.0-or-later
// The launches of the logbook: every start of the game with FLY!, written before the game
// starts, so that every builder on the folder knows which one records the results.
#include "logbook_sql.h"
#include "logbook_store.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// ISO 8601 in UTC with milliseconds. openLaunchNow and created parse the stored times back with
// the same format.
QString isoTime(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// A text is stored as an empty text, never as NULL.
QVariant storedValue(const QVariant& value) {
    // Only a null QString is swapped for an empty one. An empty but non-null text, or a value of
    // any other type, is bound unchanged.
    return value.typeId() == QMetaType::QString && value.toString().isNull()
               ? QVariant(QStringLiteral(""))
               : value;
}

} // namespace

QString LogbookStore::write(const QString& statement, const QVariantList& values,
                            const QString& sentence, int* changed) {
    // setLaunchGame and closeLaunch pass no sentence, so their failures are also reported with the
    // launch-start message.
    const QString what = sentence.isEmpty()
                             ? LogbookTexts::tr("The logbook %1 could not note the start of the "
                                                "game: %2")
                             : sentence;
    // A read-only logbook fails before any transaction is begun.
    if (readOnly)
        return failure(what, LogbookTexts::tr("the file is read-only; make it writable."));
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery query(db);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so a busy database fails here rather than
    // midway through the statement.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(what, plainReason(query.lastError()));
    // A failed prepare leaves `done` false. The values are still bound, but the && skips exec.
    bool done = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(storedValue(value));
    done = done && query.exec();
    // The row count is read before commit, while `query` still describes the statement.
    const int rows = done ? query.numRowsAffected() : 0;
    if (!done || !db.commit()) {
        // The statement's error comes first. When the query has none, as when only the commit
        // failed, the connection's error is reported.
        const QString reason =
            plainReason(query.lastError().isValid() ? query.lastError() : db.lastError());
        // The rollback ends the transaction opened by BEGIN IMMEDIATE, so the connection is not
        // left inside it.
        db.rollback();
        return failure(what, reason);
    }
    // `changed` is set only on success; on failure it keeps its value.
    if (changed)
        *changed = rows;
    // An empty text means success; every failure returns failure()'s message.
    return {};
}

QString LogbookStore::openLaunch(Launch& launch) {
    const MissionContext& mission = launch.mission;
    // Twelve values bound in column order. `launch.id` is only set after the insert succeeds.
    const QString error =
        write(QStringLiteral("INSERT INTO launches (launched, mission_file, description, aircraft,"
                             " target, home_base, builder_process, builder_started, recorder,"
                             " game_process, game_started, results_stamp)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {isoTime(launch.launched), mission.missionFile, mission.description, mission.aircraft,
               mission.target, mission.homeBase, launch.builder.id, launch.builder.started,
               launch.recorder, launch.game.id, launch.game.started, launch.resultsStamp});
    if (error.isEmpty()) {
        QSqlQuery id(QSqlDatabase::database(connectionName, false));
        // The row just written by this connection: the newest with this recorder.
        id.prepare(QStringLiteral("SELECT max(id) FROM launches WHERE recorder = ?"));
        id.addBindValue(launch.recorder);
        // If this lookup fails, the row still exists and no error is returned, but `launch.id`
        // keeps its earlier value.
        if (id.exec() && id.next())
            launch.id = id.value(0).toLongLong();
    }
    return error;
}

QString LogbookStore::setLaunchGame(qint64 id, const ProcessMark& game) {
    // No check that row `id` exists: an update of zero rows still returns an empty text.
    return write(QStringLiteral("UPDATE launches SET game_process = ?, game_started = ?"
                                " WHERE id = ?"),
                 {game.id, game.started, id});
}

QString LogbookStore::closeLaunch(qint64 id) {
    // `closed IS NULL` makes a second close change nothing, so the first close time stays.
    return write(QStringLiteral("UPDATE launches SET closed = ? WHERE id = ? AND closed IS NULL"),
                 {isoTime(QDateTime::currentDateTimeUtc()), id});
}

std::optional<Launch> LogbookStore::openLaunchNow(QString* error) const {
    // An empty store gives no launch without touching the database and leaves `error` unset.
    if (empty)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    // Only the newest unclosed launch is returned, even when older ones are also unclosed.
    const bool prepared = query.prepare(QStringLiteral(
        "SELECT id, launched, mission_file, description, aircraft, target, home_base,"
        " builder_process, builder_started, recorder, game_process, game_started,"
        " results_stamp FROM launches WHERE closed IS NULL ORDER BY id DESC LIMIT 1"));
    if (!prepared || !query.exec()) {
        if (error)
            *error = failure(LogbookTexts::tr("The logbook %1 could not be read: %2"),
                             plainReason(query.lastError()));
        return std::nullopt;
    }
    // No open launch is not an error: nullopt, with `error` untouched.
    if (!query.next())
        return std::nullopt;
    Launch launch;
    // The value indices follow the SELECT list's order; reordering the list means changing every
    // value(i).
    launch.id = query.value(0).toLongLong();
    // An unparsable stored time gives an invalid QDateTime, not an error.
    launch.launched = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
    launch.mission = {query.value(2).toString(), query.value(3).toString(),
                      query.value(4).toString(), query.value(5).toString(),
                      query.value(6).toString()};
    launch.builder = {query.value(7).toLongLong(), query.value(8).toString()};
    launch.recorder = query.value(9).toString();
    launch.game = {query.value(10).toLongLong(), query.value(11).toString()};
    launch.resultsStamp = query.value(12).toString();
    return launch;
}

QString LogbookStore::adoptLaunch(Launch& launch, const ProcessMark& builder,
                                  const QString& recorder, bool* adopted) {
    *adopted = false;
    // Taken over only from the recorder this builder saw: of two builders that saw it ended,
    // one takes it.
    int taken = 0;
    // The first builder's update rewrites `recorder`, so a second builder's update matches no row
    // and its `taken` stays 0.
    const QString error = write(
        QStringLiteral("UPDATE launches SET builder_process = ?, builder_started = ?,"
                       " recorder = ? WHERE id = ? AND recorder = ? AND closed IS NULL"),
        {builder.id, builder.started, recorder, launch.id, launch.recorder},
        LogbookTexts::tr("The logbook %1 could not take over the game started by a builder that "
                         "has ended: %2"),
        &taken);
    // `launch` changes only when a row was updated. An error or zero rows leave it as it was, with
    // `*adopted` false.
    if (error.isEmpty() && taken > 0) {
        launch.builder = builder;
        launch.recorder = recorder;
        *adopted = true;
    }
    return error;
}

QDateTime LogbookStore::created() const {
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    // An empty store, a failed query or a table without rows all give an invalid QDateTime.
    if (empty || !query.exec(QStringLiteral("SELECT created FROM logbook")) || !query.next())
        return {};
    // Only the first row of `logbook` is read.
    return QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
}
