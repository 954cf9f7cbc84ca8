#include "results_watcher.h"

#include "game_launcher.h"
#include "results_report.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

namespace {

const QString ResultsFileName = QStringLiteral("results.txt");

constexpr int SettleMilliseconds = 300;
constexpr int GamePollMilliseconds = 500;

} // namespace

QString resultsFingerprint(QByteArrayView bytes, const QDateTime& modified) {
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("%1:%2:%3")
        .arg(QString::fromLatin1(hash))
        .arg(bytes.size())
        .arg(modified.toMSecsSinceEpoch());
}

ResultsWatcher::ResultsWatcher(const QString& gameFolder, QObject* parent)
    : QObject(parent), folders(gameFolder), watcher(new QFileSystemWatcher(this)),
      settle(new QTimer(this)), gamePoll(new QTimer(this)) {
    settle->setSingleShot(true);
    settle->setInterval(SettleMilliseconds);
    connect(settle, &QTimer::timeout, this, &ResultsWatcher::check);
    gamePoll->setInterval(GamePollMilliseconds);
    connect(gamePoll, &QTimer::timeout, this, &ResultsWatcher::pollGames);

    // The folder tells of a results file created or replaced, the file of one rewritten.
    watcher->addPath(folders.gameFolder());
    watchFile();
    const auto changed = [this] { settle->start(); };
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, changed);

    const ResultsReading found = read(); // neither new nor a new failure
    lastSeen = found.fingerprint;
    lastErrorSeen = found.error;
}

void ResultsWatcher::watchFile() {
    const QString path = folders.gameFile(ResultsFileName);
    if (GameFolders::isFile(path) && !watcher->files().contains(path))
        watcher->addPath(path);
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
    reading.bytes = report.bytes;
    reading.report = report.text;
    reading.fingerprint = resultsFingerprint(
        report.bytes, QFileInfo(folders.gameFile(ResultsFileName)).lastModified());
    return reading;
}

void ResultsWatcher::check() {
    settle->stop();
    watchFile();
    const ResultsReading reading = read();
    if (!reading.error.isEmpty()) {
        if (reading.error != lastErrorSeen) {
            lastErrorSeen = reading.error;
            emit newResults(reading);
        }
        return;
    }
    lastErrorSeen.clear();
    if (reading.fingerprint.isEmpty() || reading.fingerprint == lastSeen)
        return;
    lastSeen = reading.fingerprint;
    emit newResults(reading);
}

void ResultsWatcher::watchGame(qint64 processId) {
    if (processId <= 0)
        return;
    games.push_back(processId);
    gamePoll->start();
}

void ResultsWatcher::pollGames() {
    const auto ended =
        std::remove_if(games.begin(), games.end(), [](qint64 id) { return !isProcessRunning(id); });
    if (ended == games.end())
        return;
    games.erase(ended, games.end());
    if (games.empty())
        gamePoll->stop();
    check();
}
