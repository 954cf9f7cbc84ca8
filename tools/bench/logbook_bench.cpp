// SPDX-License-Identifier: GPL-3.0-or-later
// A new flight in the logbook window with 20,000 flights shown: recording it, reading the
// flights after the last one shown, adding them to the table and the plots and painting, in
// processor time per flight; beside it, in the same run, filling the window anew with every
// flight, which is what each new flight cost before.
#include "logbook_store.h"
#include "logbook_table_model.h"
#include "logbook_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Flights are in the logbook before timing starts, and Appended new flights are added in each of
// the two batches.
constexpr int Flights = 20000;
constexpr int Appended = 30;

// std::clock counts the process's processor time, so time the event loop spends waiting is not
// counted.
double processorMillis() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Flight n gets field values that vary with n modulo small numbers, one of 40 mission files, a
// recorded time n hours after the epoch in UTC, and a fingerprint of its own, bench-n.
Flight flight(int n) {
    const auto v = static_cast<double>(n);
    return makeFlight(
        {v * 7 - 300, static_cast<double>(n % 5), static_cast<double>(n % 8),
         static_cast<double>(n % 5), 1, 0, static_cast<double>(n % 9), static_cast<double>(n % 3),
         2, n % 10 == 0 ? 1.0 : -1.0, -1},
        {QStringLiteral("/game/Savedata/Sortie%1.msn").arg(n % 40),
         QStringLiteral("Sweep over the coast, flight %1").arg(n), QStringLiteral("Spitfire Mk I"),
         QStringLiteral("Calais"), QStringLiteral("Hawkinge")},
        QDateTime::fromSecsSinceEpoch(n * 3600LL, Qt::UTC), QStringLiteral("bench-%1").arg(n));
}

// Fills the logbook's table with flights 1 to `count` in one transaction.
bool fill(const QString& path, int count) {
    // Writes through a connection of its own named "fill"; the inner block destroys the database
    // handle and the query before removeDatabase, which Qt requires of a connection being removed.
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        // If opening or starting the transaction fails, the loop does not run and commit is not
        // tried.
        ok = db.open() && db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO flights (recorded, mission_file, description, aircraft, target,"
            " home_base, score, destroyed, fate, rating, outcome, squadron_kills,"
            " squadron_losses, ground_targets, promotion, medal, fingerprint)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int n = 1; ok && n <= count; ++n) {
            const Flight f = flight(n);
            // The bind order follows the column list: the time as ISO text with milliseconds, the
            // five mission texts, the results, then the fingerprint.
            insert.addBindValue(f.recorded.toString(Qt::ISODateWithMs));
            for (const QString& text : {f.mission.missionFile, f.mission.description,
                                        f.mission.aircraft, f.mission.target, f.mission.homeBase})
                insert.addBindValue(text);
            for (const std::optional<double>& value : f.results)
                insert.addBindValue(*value);
            insert.addBindValue(f.fingerprint);
            // A failed insert ends the loop, and then commit is not tried either.
            ok = insert.exec();
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase("fill");
    return ok;
}

struct Figures {
    double median = 0;
    double max = 0;
};

Figures figures(std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    // Index size / 2 takes the upper middle for even counts: index 1 of 3 runs, index 15 of 30.
    return {millis[millis.size() / 2], millis.back()};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(LogbookFileName);
    // fill writes through its own connection to the same file the store has opened.
    LogbookOpening opening = LogbookStore::open(path);
    if (!opening.store || !fill(path, Flights)) {
        std::fprintf(stderr, "cannot make the logbook: %s\n", qPrintable(opening.error));
        return 1;
    }
    LogbookStore& store = *opening.store;

    // The window opened over every flight, as the program opens it: a new window each
    // time, the flights read, the window filled, shown and painted.
    std::vector<double> openWall, openProcessor, readWall;
    rusage usage{};
    // The peak resident size is read before and after the three opens, so the difference is how
    // far they raised the peak; it is printed divided by 1024 as megabytes.
    getrusage(RUSAGE_SELF, &usage);
    const long rssBefore = usage.ru_maxrss;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer wall;
        wall.start();
        const double start = processorMillis();
        {
            LogbookTableModel flights;
            LogbookWindow opened(&flights);
            opened.resize(1000, 760);
            QElapsedTimer read;
            read.start();
            std::vector<Flight> all = store.flights();
            readWall.push_back(static_cast<double>(read.nsecsElapsed()) / 1e6);
            flights.setFlights(std::move(all));
            opened.show();
            QApplication::processEvents(); // painted
            openWall.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
            openProcessor.push_back(processorMillis() - start);
        }
        // Runs the deletions queued when the window went away, before the next run starts.
        QApplication::processEvents(); // deleted
    }
    getrusage(RUSAGE_SELF, &usage);
    const long openKb = usage.ru_maxrss - rssBefore;

    // One long-lived window; each reload puts every flight into it again and paints.
    LogbookTableModel logbook;
    LogbookWindow window(&logbook);
    window.resize(1000, 760);
    window.show();
    std::vector<double> reloads;
    for (int run = 0; run < 3; ++run) {
        const double start = processorMillis();
        logbook.setFlights(store.flights());
        QApplication::processEvents(); // painted
        reloads.push_back(processorMillis() - start);
    }

    // Each new flight as the results loop handles it while the window is open.
    const auto appendFlights = [&](int first) {
        std::vector<double> total, shown;
        for (int n = first; n < first + Appended; ++n) {
            const double start = processorMillis();
            // record returns error text, empty on success.
            if (!store.record(flight(n)).isEmpty())
                return std::pair{total, shown};
            const double recorded = processorMillis();
            logbook.appendFlights(store.flights(nullptr, logbook.lastFlightId()));
            QApplication::processEvents();
            const double end = processorMillis();
            total.push_back(end - start);
            shown.push_back(end - recorded);
        }
        return std::pair{total, shown};
    };
    // The first batch is flights 20001 to 20030 and the second 20031 to 20060, so no fingerprint
    // repeats.
    const auto [recentTotal, recentShown] = appendFlights(Flights + 1);
    // Between the batches the window is switched to plot all flights instead of the last 100, as
    // the printed labels say.
    window.allFlightsCheck->setChecked(true);
    QApplication::processEvents();
    const auto [allTotal, allShown] = appendFlights(Flights + 1 + Appended);
    if (recentTotal.size() != Appended || allTotal.size() != Appended) {
        std::fprintf(stderr, "recording a flight failed\n");
        return 1;
    }

    const Figures reload = figures(reloads);
    std::printf("logbook_bench: %d flights in the logbook window, %d new flights each way "
                "(processor time)\n",
                Flights, Appended);
    const auto print = [](const char* what, const std::vector<double>& total,
                          const std::vector<double>& shown) {
        const Figures t = figures(total);
        const Figures s = figures(shown);
        std::printf("  %-34s median %7.2f ms  max %7.2f ms  (window alone: median %6.2f ms, "
                    "max %6.2f ms)\n",
                    what, t.median, t.max, s.median, s.max);
    };
    print("new flight, last 100 plotted:", recentTotal, recentShown);
    print("new flight, all flights plotted:", allTotal, allShown);
    std::printf("  %-34s median %7.2f ms  max %7.2f ms\n",
                "window filled anew (every flight):", reload.median, reload.max);
    const Figures openedWall = figures(openWall);
    std::printf("  %-34s median %7.2f ms  max %7.2f ms  (processor: median %7.2f ms; reading "
                "the logbook: median %.2f ms); peak memory +%.1f MB\n",
                "window opened (every flight, wall):", openedWall.median, openedWall.max,
                figures(openProcessor).median, figures(readWall).median,
                static_cast<double>(openKb) / 1024.0);
    // The median new flight with the last 100 plotted, as a share of the median full reload.
    std::printf("  a new flight costs %.1f%% of filling the window anew\n",
                100.0 * figures(recentTotal).median / reload.median);
    return 0;
}
