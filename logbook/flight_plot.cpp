// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight_plot.h"

#include <algorithm>
#include <cmath>

PlottedPoints plottedPoints(const QList<QPointF>& points, double lastFlight, int lastFlights,
                            qsizetype maxPoints) {
    if (lastFlights > 0) {
        // std::upper_bound requires `points` sorted by x. With lastFlight 50 and lastFlights 10,
        // points from flight 41 on are kept.
        const double first = lastFlight - lastFlights; // exclusive
        const auto from = std::upper_bound(points.begin(), points.end(), first,
                                           [](double x, const QPointF& p) { return x < p.x(); });
        return {QList<QPointF>(from, points.end()), 1};
    }
    // Ceiling of size / maxPoints. 250 points with maxPoints 100 give run 3 and 84 points, the
    // last being the mean of one. No points give run 1.
    const qsizetype run = std::max<qsizetype>(1, (points.size() + maxPoints - 1) / maxPoints);
    if (run == 1)
        return {points, 1};
    PlottedPoints result{{}, run};
    result.points.reserve(points.size() / run + 1);
    for (qsizetype at = 0; at < points.size(); at += run) {
        const qsizetype end = std::min(points.size(), at + run);
        QPointF sum;
        for (qsizetype i = at; i < end; ++i)
            sum += points[i];
        // The last run may be shorter, so it divides by its own length. x is averaged too, placing
        // the point at the run's mean flight number.
        result.points.append(sum / static_cast<double>(end - at));
    }
    return result;
}

WholeNumberAxis wholeNumberAxis(double low, double high, int maxIntervals) {
    if (low > high)
        std::swap(low, high);
    // Steps grow 1, 2, 5, 10, 20, 50, …, so the first that fits is the finest. For 3 to 47 with 5
    // intervals, step 5 needs 10 intervals (0..50), so step 10 (0..50) is chosen.
    for (double scale = 1;; scale *= 10) {
        for (const double step : {scale, 2 * scale, 5 * scale}) {
            const double from = std::floor(low / step) * step;
            // `from + step` keeps one interval when the ends are equal; 4 to 4 with step 1 gives
            // 4..5.
            const double to = std::max(std::ceil(high / step) * step, from + step);
            if ((to - from) / step <= maxIntervals)
                return {from, to, step, from};
        }
    }
}

WholeNumberAxis valueAxis(double low, double high, int maxIntervals) {
    if (low > high)
        std::swap(low, high);
    for (double scale = 1;; scale *= 10) {
        for (const double step : {scale, 2 * scale, 5 * scale}) {
            // The next tick beyond each end, unless that end is zero.
            const double from = low < 0 ? (std::ceil(low / step) - 1) * step : 0;
            // A high on a tick gets one more: 10 with step 5 ends at 15.
            const double to = (std::floor(high / step) + 1) * step;
            if ((to - from) / step <= maxIntervals)
                return {from, to, step, from};
        }
    }
}

WholeNumberAxis flightAxis(double first, double last, int maxIntervals) {
    if (first > last)
        std::swap(first, last);
    // Ticks are chosen for at least one flight of span. `high` is then set to the last flight
    // itself (at least first + 1) rather than the next tick.
    WholeNumberAxis axis = wholeNumberAxis(first, std::max(last, first + 1), maxIntervals);
    axis.high = std::max(last, first + 1);
    return axis;
}
