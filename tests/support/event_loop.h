#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Qt SQL finds its drivers and file watchers deliver their events through an application object.
inline void ensureCoreApplication() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Runs the event loop until `done` holds or `milliseconds` pass; returns `done()`.
template <class Done> bool waitUntil(Done done, int milliseconds = 20000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
