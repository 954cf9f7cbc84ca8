// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"

#include <QString>

#include <memory>
#include <vector>

// The logbook file's name inside Savedata.
inline const QString LogbookFileName = QStringLiteral("logbook.sqlite");

class LogbookStore;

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
    [[nodiscard]] QString record(const Flight& flight, bool* added = nullptr);

    // The flights recorded after flight `afterId` (every flight for 0), in the order recorded;
    // `error` (when given) receives a failure message.
    [[nodiscard]] std::vector<Flight> flights(QString* error = nullptr, qint64 afterId = 0) const;

    // The fingerprint of the last recorded flight; empty when there is none.
    [[nodiscard]] QString lastFingerprint() const;

    [[nodiscard]] bool isReadOnly() const { return readOnly; }
    [[nodiscard]] const QString& path() const { return filePath; }

    // The schema this program writes; older logbooks are brought forward to it on opening.
    static constexpr int SchemaVersion = 2;

private:
    LogbookStore(QString path, QString connection, bool readOnly);
    // `sentence` names the file as %1 and the reason as %2.
    [[nodiscard]] QString failure(const QString& sentence, const QString& reason) const;

    QString filePath;
    QString connectionName;
    bool readOnly;
    bool empty = false; // an empty file opened for reading: no tables, no flights
};
