// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

// The logbook file's name inside Savedata.
inline const QString LogbookFileName = QStringLiteral("logbook.sqlite");

class LogbookStore;

// Whether anything is at `path`: a file, a folder, a link (one that leads nowhere included).
// Where nothing is, there is no logbook yet; anything else is opened, or refused with a reason.
[[nodiscard]] bool logbookFileIsThere(const QString& path);

// A running program as the logbook names it: its process id and its start as the system tells
// it (empty where the system does not), so that a later process given the same id is not taken
// for it.
struct ProcessMark {
    qint64 id = 0;
    QString started;
    bool operator==(const ProcessMark&) const = default;
};

// One start of the game with FLY!, kept in the logbook so that every builder on the folder sees
// it: while it is open, only its recorder (one builder, named by `recorder`) records results,
// under its mission. It closes when its game has ended and its last results are recorded.
struct Launch {
    qint64 id = 0;      // 0 before it is written
    QDateTime launched; // UTC
    MissionContext mission;
    ProcessMark builder;  // the process of the builder that records its flights
    QString recorder;     // that builder's own name (a process may hold several)
    ProcessMark game;     // id 0 until the game has started
    QString resultsStamp; // results.txt as it was at the launch; empty when there was none
};

struct LogbookOpening {
    std::unique_ptr<LogbookStore> store; // null when the logbook cannot be used
    QString error;                       // why, naming the file, when store is null
};

// The logbook: an SQLite database of flown missions, one row per flight.
//
// Opening checks the file and brings its schema forward; a file that is not a logbook, is
// damaged, locked, or from a newer program is refused and left exactly as it is; an empty file
// is a logbook without flights. A file without its owner's write permission is opened
// read-only: its flights can be read, recording is refused. Each record is one transaction, so
// a crash never leaves half a row; a value that is not finite is stored as missing. Failures
// are told in plain words, the database's own text only as the detail. Each store has its own
// database connection; stores are used from the thread that opened them.
class LogbookStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens (ReadWrite: creating when missing) the logbook at `path`.
    [[nodiscard]] static LogbookOpening open(const QString& path,
                                             Access access = Access::ReadWrite);

    ~LogbookStore();
    LogbookStore(const LogbookStore&) = delete;
    LogbookStore& operator=(const LogbookStore&) = delete;

    // Appends the flight in one transaction, unless its results are there already: the same
    // fingerprint, or the same results (the fingerprint before its "@launch time") recorded at
    // or after that launch time (at any time, without one). `added` (when given) tells whether
    // a row was written. Returns an empty text, or a message naming the file and the failure
    // (nothing is written then).
    //
    // With `launch`: a flight of that game session (its fingerprint a sessionFingerprint), written
    // only while the launch is open and `launch` names its recorder, and only once.
    [[nodiscard]] QString record(const Flight& flight, bool* added = nullptr,
                                 const Launch* launch = nullptr);

    // Writes `launch` (its id set) in a transaction of its own.
    [[nodiscard]] QString openLaunch(Launch& launch);
    // The game of launch `id` has started as `game`.
    [[nodiscard]] QString setLaunchGame(qint64 id, const ProcessMark& game);
    // Launch `id` is over: no more results are recorded under it.
    [[nodiscard]] QString closeLaunch(qint64 id);
    // The newest launch still open, if any; `error` (when given) receives a failure message.
    [[nodiscard]] std::optional<Launch> openLaunchNow(QString* error = nullptr) const;
    // Makes `recorder` of `builder` the recorder of `launch` in place of the builder named in it
    // (which has ended), unless another builder did so first; `launch` then names the new one.
    // `adopted` tells whether it was taken over.
    [[nodiscard]] QString adoptLaunch(Launch& launch, const ProcessMark& builder,
                                      const QString& recorder, bool* adopted);
    // When this logbook was created (UTC); invalid for a logbook older than this record.
    [[nodiscard]] QDateTime created() const;

    // The flights recorded after flight `afterId` (every flight for 0), in the order recorded;
    // `error` (when given) receives a failure message.
    [[nodiscard]] std::vector<Flight> flights(QString* error = nullptr, qint64 afterId = 0) const;

    // The fingerprint of the last recorded flight; empty when there is none.
    [[nodiscard]] QString lastFingerprint() const;

    [[nodiscard]] bool isReadOnly() const { return readOnly; }
    [[nodiscard]] const QString& path() const { return filePath; }

    // The schema this program writes; older logbooks are brought forward to it on opening.
    static constexpr int SchemaVersion = 3;

private:
    LogbookStore(QString path, QString connection, bool readOnly);
    // `sentence` names the file as %1 and the reason as %2.
    [[nodiscard]] QString failure(const QString& sentence, const QString& reason) const;
    // Runs `statement` with `values` bound in a transaction of its own; empty or a message made
    // of `sentence` (see failure; by default: the start of the game could not be noted). The
    // number of rows it changed goes to `changed` when given.
    [[nodiscard]] QString write(const QString& statement, const QVariantList& values,
                                const QString& sentence = {}, int* changed = nullptr);

    QString filePath;
    QString connectionName;
    bool readOnly;
    bool empty = false; // an empty file opened for reading: no tables, no flights
};
