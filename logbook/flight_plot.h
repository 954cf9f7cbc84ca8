// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>

#include <cstddef>

// What the logbook's plot draws of a series of per-flight values: which points, and axes that
// tick at whole numbers. No widgets; the window applies the result.

struct PlottedPoints {
    QList<QPointF> points;
    qsizetype flightsPerPoint = 1; // more than 1: each point is the mean of that many flights
};

// The points of a series to draw. `points` hold (flight number, value) in increasing flight
// order. With `lastFlights` > 0, the points of the last that many flights up to `lastFlight`,
// as they are; otherwise every point, thinned to at most `maxPoints` (> 0): each drawn point is
// the mean of a run of consecutive points.
[[nodiscard]] PlottedPoints plottedPoints(const QList<QPointF>& points, double lastFlight,
                                          int lastFlights, qsizetype maxPoints);

struct WholeNumberAxis {
    double low = 0;
    double high = 1;
    double step = 1;   // 1, 2 or 5 times a power of ten, at least 1
    double anchor = 0; // a tick falls here (and at every step from it): a multiple of the step
};

// An axis holding `low` to `high` (any order, any finite values) whose ticks are whole numbers
// at most `maxIntervals` (> 0) steps apart; its ends are multiples of the step.
[[nodiscard]] WholeNumberAxis wholeNumberAxis(double low, double high, int maxIntervals);

// A value axis for values from `low` to `high`: as wholeNumberAxis, with room above the largest
// value, which never lies on the top border (nor a negative smallest on the bottom one).
[[nodiscard]] WholeNumberAxis valueAxis(double low, double high, int maxIntervals);

// The flight axis from flight `first` (rounded down to a tick) to flight `last` exactly: no
// room beyond the last flight.
[[nodiscard]] WholeNumberAxis flightAxis(double first, double last, int maxIntervals);
