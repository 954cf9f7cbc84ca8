#pragma once

#include "game_folders.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <vector>

class QFileSystemWatcher;
class QTimer;

// A results file as read once: its report and what tells it from every other one.
struct ResultsReading {
    QByteArray bytes;
    QString report;      // the last-mission report made from `bytes`
    QString fingerprint; // resultsFingerprint of the file
    QString error;       // set instead of the above when the file exists but cannot be read
};

// Tells results files apart: a hash of the bytes with their size and the file's modification
// time, so the same results written again after another flight still count as new.
[[nodiscard]] QString resultsFingerprint(QByteArrayView bytes, const QDateTime& modified);

// Watches the game folder's results.txt while the program runs and reports each new version
// once: when the file changes (the game may be started any way) and when a game this program
// started ends. The file as it is at construction counts as already seen. No widgets; the
// owner decides what to show and what to record.
class ResultsWatcher : public QObject {
    Q_OBJECT
public:
    explicit ResultsWatcher(const QString& gameFolder, QObject* parent = nullptr);

    // Checks the results file when process `processId` (a started game) has ended.
    void watchGame(qint64 processId);

    // Reads the results file now and emits newResults when it is new.
    void check();

signals:
    void newResults(const ResultsReading& reading);

private:
    [[nodiscard]] ResultsReading read() const;
    void watchFile();
    void pollGames();

    GameFolders folders;
    QFileSystemWatcher* watcher;
    QTimer* settle;   // a change is read once the game has finished writing
    QTimer* gamePoll; // looks for the end of the started games
    std::vector<qint64> games;
    QString lastSeen;      // fingerprint of the last version seen
    QString lastErrorSeen; // a read failure is reported once
};
