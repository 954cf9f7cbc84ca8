// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_watcher.h"

#include "game_launcher.h"
#include "results_report.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// The one file name that watchFile, fileState and read all look for in the game folder.
const QString ResultsFileName = QStringLiteral("results.txt");

// The file must have been unchanged for the settle period, seen so at two checks at least,
// to be read.
constexpr int QuietChecksToRead = 2;

// Hex SHA-256 as text, used both for fingerprints of complete results and for the raw bytes of
// incomplete ones.
QString hashText(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

// Hashes what resultsContent keeps of the bytes, not the raw bytes.
QString resultsFingerprint(QByteArrayView bytes) {
    return hashText(resultsContent(bytes));
}

// Modification time in milliseconds and size, such as "5000:512"; it changes on each rewrite even
// when the content stays the same; empty when there is no file.
QString resultsStamp(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QStringLiteral("%1:%2").arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size());
}

ResultsWatcher::ResultsWatcher(const QString& gameFolder, const ResultsWatchTimings& timings,
                               QObject* parent)
    : QObject(parent), folders(gameFolder), timings(timings), watcher(new QFileSystemWatcher(this)),
      settle(new QTimer(this)), gamePoll(new QTimer(this)) {
    settle->setInterval(timings.settleCheck);
    settle->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    connect(settle, &QTimer::timeout, this, &ResultsWatcher::settleCheck);
    gamePoll->setInterval(timings.gamePoll);
    connect(gamePoll, &QTimer::timeout, this, &ResultsWatcher::pollGame);

    // The folder tells of a results file created or replaced, the file of one rewritten.
    watcher->addPath(folders.gameFolder());
    // The file is watched only when it exists; a later folder change adds it through changed().
    watchFile();
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &ResultsWatcher::changed);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &ResultsWatcher::changed);

    // Whatever lies there at start is recorded as seen, so it is not delivered as new results or a
    // new failure.
    const ResultsReading found = read(); // neither new nor a new failure
    lastSeen = found.complete ? found.fingerprint : QString();
    lastErrorSeen = found.error;
    if (found.found && !found.complete)
        lastIncompleteSeen = hashText(found.bytes);
}

// The contains check keeps the path from being added twice.
void ResultsWatcher::watchFile() {
    const QString path = folders.gameFile(ResultsFileName);
    if (GameFolders::isFile(path) && !watcher->files().contains(path))
        watcher->addPath(path);
}

ResultsWatcher::FileState ResultsWatcher::fileState() const {
    const QFileInfo info(folders.gameFile(ResultsFileName));
    return info.exists() ? FileState{info.size(), info.lastModified()} : FileState{};
}

ResultsReading ResultsWatcher::read() const {
    ResultsReading reading;
    const ResultsReport report = readResultsReport(folders);
    if (!report.exists)
        return reading;
    if (!report.error.isEmpty()) {
        reading.error = report.error;
        return reading;
    }
    reading.found = true;
    reading.bytes = report.bytes;
    const QString path = folders.gameFile(ResultsFileName);
    reading.stamp = resultsStamp(path);
    reading.modified = QFileInfo(path).lastModified().toUTC();
    reading.complete = isCompleteResults(report.bytes);
    if (reading.complete) {
        reading.report = report.text;
        reading.fingerprint = resultsFingerprint(report.bytes);
    }
    return reading;
}

// Each change restarts the quiet count and period, so a file still being written keeps postponing
// its reading.
void ResultsWatcher::changed() {
    watchFile(); // a file just created is watched from now on
    lastState = fileState();
    quietChecks = 0;
    quietSince.start();
    settle->start();
}

void ResultsWatcher::settleCheck() {
    const FileState state = fileState();
    // Size or time moved since the last check: the quiet period begins again.
    if (state != lastState) {
        lastState = state;
        quietChecks = 0;
        quietSince.start();
        return;
    }
    // Both conditions are needed: with checks every 100 ms and a 500 ms settle, the fifth
    // unchanged check is the first to read.
    if (++quietChecks < QuietChecksToRead || quietSince.elapsed() < timings.settle.count())
        return;
    const ResultsReading reading = read();
    if (!reading.complete && reading.error.isEmpty()) {
        // While the launched game runs, an incomplete file waits for its next change or for
        // pollGame's final check.
        if (game != 0) {
            settle->stop(); // the game may write the rest: its next change, or its end
            return;
        }
        // Without a game, checking continues until settleChecksToGiveUp quiet checks, then the
        // incomplete reading is delivered.
        if (quietChecks < timings.settleChecksToGiveUp)
            return; // perhaps written in pieces: wait for the rest
    }
    settle->stop();
    deliver(reading);
}

bool ResultsWatcher::isWaiting() const {
    return settle->isActive() || game != 0;
}

// Reads at once, cancelling any pending settle, as pollGame needs for the game's last results.
void ResultsWatcher::check() {
    settle->stop();
    watchFile();
    deliver(read());
}

void ResultsWatcher::deliver(ResultsReading reading) {
    if (!reading.error.isEmpty()) {
        // A failure is emitted only when it differs from the last one; any success clears it, so a
        // later repeat is reported again.
        if (reading.error != lastErrorSeen) {
            lastErrorSeen = reading.error;
            emit newResults(reading);
        }
        return;
    }
    lastErrorSeen.clear();
    if (!reading.complete) {
        const QString seen = hashText(reading.bytes);
        // An incomplete file is emitted only when it exists and its bytes differ from the last
        // incomplete ones seen.
        if (reading.found && seen != lastIncompleteSeen) {
            lastIncompleteSeen = seen;
            emit newResults(reading);
        }
        return;
    }
    lastIncompleteSeen.clear();
    // During a game flights are told apart by stamp, not content, so identical results written
    // again still count; the stamp from launch time keeps an older file from counting.
    if (game != 0) {
        // A flight of the watched game: each writing once, the same content again included.
        if (reading.stamp == lastStamp)
            return;
        lastStamp = reading.stamp;
        lastSeen = reading.fingerprint;
        reading.launch = launched.toUTC().toString(Qt::ISODateWithMs);
        emit newResults(reading);
        return;
    }
    // Outside a game, only content not delivered before is emitted.
    if (reading.fingerprint == lastSeen)
        return;
    lastSeen = reading.fingerprint;
    emit newResults(reading);
}

void ResultsWatcher::watchGame(qint64 processId, const QDateTime& launchTime,
                               const QString& stampAtLaunch) {
    // An id of 0, which launchGame gives when nothing started, leaves the watcher as it is.
    if (processId <= 0)
        return;
    game = processId;
    launched = launchTime;
    lastStamp = stampAtLaunch;
    gamePoll->start();
}

void ResultsWatcher::pollGame() {
    if (isProcessRunning(game))
        return;
    gamePoll->stop();
    // Checking before clearing `game` delivers the final results with the launch time; afterwards
    // deduplication goes back to fingerprints.
    check(); // its last results, still as a flight of its session
    game = 0;
    lastStamp.clear();
    emit gameEnded();
}
