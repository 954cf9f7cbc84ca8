// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <chrono>

class QFileSystemWatcher;
class QTimer;

// A results file as read once: its report and what tells it from every other one.
struct ResultsReading {
    QByteArray bytes;
    QString report;        // the last-mission report made from `bytes`
    QString fingerprint;   // resultsFingerprint of the content
    QString stamp;         // resultsStamp of the file read
    QDateTime modified;    // when the file was last written (UTC)
    QString launch;        // the watched game's launch time (ISO, UTC) it came in; empty: none
    bool found = false;    // the file exists
    bool complete = false; // a whole report of a flight; false: not a flight, nothing to record
    QString error;         // set instead of the above when the file exists but cannot be read
};

// A file's modification time (milliseconds) and size, as one text; empty when it is missing.
// One writing of the file has one stamp, however often it is read: it tells a flight read twice
// from the same results written again.
[[nodiscard]] QString resultsStamp(const QString& path);

// Tells flights' results apart by their content only (resultsContent), not by when or with
// which line ends the file was written: the same file touched or rewritten is the same flight.
[[nodiscard]] QString resultsFingerprint(QByteArrayView bytes);

// How long the results watcher waits before it reads; the defaults are the program's.
struct ResultsWatchTimings {
    // A changed file is read once it has been quiet this long, seen so at two looks at least...
    std::chrono::milliseconds settle{1000};
    // ...which are this far apart.
    std::chrono::milliseconds settleCheck{500};
    // A file still incomplete after this many quiet looks is not being written any more.
    int settleChecksToGiveUp = 10;
    // Between looks for the end of the games started.
    std::chrono::milliseconds gamePoll{500};
};

// Watches the game folder's results.txt while the program runs and reports each new flight
// once. A change is read once the file has been quiet (size and time unchanged) for the settle
// period (a second, checked twice), and is a whole report; a file that stays incomplete is
// reported once as not a flight (not while a watched game runs: it may be writing still).
// While a game this builder watches runs, and once more when it ends, each quiet writing of the
// file (a new stamp) is a flight of its session, the same content again included; otherwise
// the same content again is not new. The file as it is at construction counts as already seen.
// No widgets; the owner decides what to show and what to record.
class ResultsWatcher : public QObject {
    Q_OBJECT
public:
    explicit ResultsWatcher(const QString& gameFolder, const ResultsWatchTimings& timings = {},
                            QObject* parent = nullptr);

    // Watches the game `processId` launched at `launched` until it ends: each writing of the
    // file other than `stampAtLaunch` (the file as it was at the launch) is one of its flights.
    // A game watched before is then no longer watched.
    void watchGame(qint64 processId, const QDateTime& launched, const QString& stampAtLaunch);

    // Reads the results file now and emits newResults when it is new (or newly incomplete).
    void check();

    // The results file as it is now (not compared with what was seen).
    [[nodiscard]] ResultsReading read() const;

    // Whether a change waits to settle or a started game to end. While neither does, nothing is
    // reported until the file changes again, a game is watched or check() is called.
    [[nodiscard]] bool isWaiting() const;

signals:
    void newResults(const ResultsReading& reading);
    // The watched game has ended and its last results have been reported.
    void gameEnded();

private:
    void watchFile();
    void changed();
    void settleCheck();
    void pollGame();
    void deliver(ResultsReading reading);

    struct FileState {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileState&) const = default;
    };
    [[nodiscard]] FileState fileState() const;

    GameFolders folders;
    ResultsWatchTimings timings;
    QFileSystemWatcher* watcher;
    QTimer* settle;             // looks whether the file has become quiet
    QTimer* gamePoll;           // looks for the end of the watched game
    qint64 game = 0;            // the watched game; 0: none
    FileState lastState;        // as the settle check last saw it
    int quietChecks = 0;        // settle checks since the file last changed
    QElapsedTimer quietSince;   // since the file last changed
    QDateTime launched;         // the watched game's launch
    QString lastStamp;          // the writing of the file last reported while a game is watched
    QString lastSeen;           // fingerprint of the last flight seen
    QString lastIncompleteSeen; // bytes of the last incomplete file reported
    QString lastErrorSeen;      // a read failure is reported once
};
