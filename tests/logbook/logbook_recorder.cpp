// SPDX-License-Identifier: GPL-3.0-or-later
// Records flights into the logbook named on the command line, one transaction each, and prints
// the number of each flight once it is committed, until it is killed. With "--hold" after the
// name it records one flight, then changes every row in a transaction it never ends: killed
// then, it leaves a journal that the next opener must roll back.
#include "logbook_store.h"
#include "numbered_flight.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2 && !(argc == 3 && QByteArray(argv[2]) == "--hold"))
        return 2;
    LogbookOpening opening = LogbookStore::open(QString::fromLocal8Bit(argv[1]));
    if (!opening.store) {
        std::fprintf(stderr, "%s\n", qPrintable(opening.error));
        return 1;
    }
    if (argc == 3) {
        if (!opening.store->record(numberedFlight(1)).isEmpty())
            return 1;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "hold");
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        QSqlQuery query(db);
        if (!db.open() || !query.exec(QStringLiteral("PRAGMA cache_size = 1")) ||
            !query.exec(QStringLiteral("BEGIN")) ||
            !query.exec(QStringLiteral("UPDATE flights SET description = description || "
                                       "description, score = -1")))
            return 1;
        std::printf("held\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    for (qint64 n = 1;; ++n) {
        const QString error = opening.store->record(numberedFlight(n));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}
