// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

class QWidget;

// Where start-up spends its time: with the environment variable SORTIE_MAKER_PHASES set, each
// mark prints to standard error the phase just ended, the milliseconds it took and those since
// the timer began. Without it a mark does nothing.
class PhaseTimer {
public:
    PhaseTimer();

    void mark(const char* phase);
    // Marks the end of the first frame `window` paints once it is shown.
    void markFirstFrame(QWidget* window);

private:
    QElapsedTimer clock;
    qint64 lastNs = 0;
    bool enabled;
};
