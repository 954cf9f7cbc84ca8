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
#include <vector>

class QFileSystemWatcher;
class QTimer;

// A results file as read once: its report and what tells it from every other one.
struct ResultsReading {
    QByteArray bytes;
    QString report;        // the last-mission report made from `bytes`
    QString fingerprint;   // resultsFingerprint of the content, "@launch" added after a FLY!
    QString launch;        // the launch time (ISO, UTC) the results came after; empty: none
    bool found = false;    // the file exists
    bool complete = false; // a whole report of a flight; false: not a flight, nothing to record
    QString error;         // set instead of the above when the file exists but cannot be read
};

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
// once. While a game this program started runs, the file is left alone and read when the game
// ends. Otherwise a change is read once the file has been quiet (size and time unchanged) for
// the settle period (a second, checked twice), and is a whole report; a file that stays
// incomplete is reported once as not a flight. The same content again is a new flight only after
// a launch. The file as it is at construction counts as already seen. No widgets; the owner
// decides what to show and what to record.
class ResultsWatcher : public QObject {
    Q_OBJECT
public:
    explicit ResultsWatcher(const QString& gameFolder, const ResultsWatchTimings& timings = {},
                            QObject* parent = nullptr);

    // Reads the results file when process `processId` (a game started at `launched`) ends.
    void watchGame(qint64 processId, const QDateTime& launched);

    // Reads the results file now and emits newResults when it is new (or newly incomplete).
    void check();

    // The results file as it is now (not compared with what was seen).
    [[nodiscard]] ResultsReading read() const;

    // Whether a change waits to settle or a started game to end. While neither does, nothing is
    // reported until the file changes again, a game is watched or check() is called.
    [[nodiscard]] bool isWaiting() const;

signals:
    void newResults(const ResultsReading& reading);

private:
    void watchFile();
    void changed();
    void settleCheck();
    void pollGames();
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
    QTimer* settle;   // looks whether the file has become quiet
    QTimer* gamePoll; // looks for the end of the started games
    std::vector<qint64> games;
    FileState lastState;        // as the settle check last saw it
    int quietChecks = 0;        // settle checks since the file last changed
    QElapsedTimer quietSince;   // since the file last changed
    QDateTime launched;         // the last launch whose results have not arrived yet
    QString lastSeen;           // fingerprint of the last flight seen
    QString lastIncompleteSeen; // bytes of the last incomplete file reported
    QString lastErrorSeen;      // a read failure is reported once
};
