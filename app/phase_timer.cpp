// SPDX-License-Identifier: GPL-3.0-or-later
#include "phase_timer.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Only whether the variable is set counts, not its value, and it is read once here: setting or
// clearing it later leaves this timer as it was.
PhaseTimer::PhaseTimer() : enabled(qEnvironmentVariableIsSet("SORTIE_MAKER_PHASES")) {
    clock.start();
}

void PhaseTimer::mark(const char* phase) {
    if (!enabled)
        return;
    // lastNs starts at zero, so the first mark's duration runs from construction; each later one
    // runs from the mark before it. Marks at 5 ms and 12 ms print 5.00 and 7.00.
    const qint64 now = clock.nsecsElapsed();
    std::fprintf(stderr, "phase %-28s %7.2f ms  (at %7.2f ms)\n", phase, double(now - lastNs) / 1e6,
                 double(now) / 1e6);
    lastNs = now;
}

namespace {
// Marks the first frame once the window's first paint request has been handled.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(PhaseTimer& timer, QWidget* window) : QObject(window), timer(timer) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            watched->removeEventFilter(this);
            // Posting the mark to the next turn of the event loop lets the update request this
            // filter saw be handled, and the frame painted, before the time is taken.
            QTimer::singleShot(0, this, [this] {
                timer.mark("first frame painted");
                deleteLater();
            });
        }
        return false;
    }

private:
    PhaseTimer& timer;
};
} // namespace

void PhaseTimer::markFirstFrame(QWidget* window) {
    if (enabled)
        new FirstFrameWatch(*this, window);
}
