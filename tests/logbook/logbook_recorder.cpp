// Records flights into the logbook named on the command line, one transaction each, and prints
// the number of each flight once it is committed, until it is killed.
#include "logbook_store.h"
#include "numbered_flight.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    LogbookOpening opening = LogbookStore::open(QString::fromLocal8Bit(argv[1]));
    if (!opening.store) {
        std::fprintf(stderr, "%s\n", qPrintable(opening.error));
        return 1;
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
