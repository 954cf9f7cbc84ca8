// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight_plot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds `count` points whose x is the flight number 1..count and whose y is that number plus
// `value`; flights(3) gives (1,1), (2,2), (3,3), so flights(150).mid(50) is flights 51 to 150.
QList<QPointF> flights(int count, double value = 0) {
    QList<QPointF> points;
    for (int n = 1; n <= count; ++n)
        points.append({static_cast<double>(n), value + n});
    return points;
}

TEST(PlottedPoints, TheLastFlightsAsTheyAre) {
    struct Case {
        QList<QPointF> points;
        double lastFlight;
        QList<QPointF> shown;
    };
    // With a window of 100 flights, the shown points run from lastFlight − 99 to lastFlight and
    // are left unthinned, even though more of them survive than the fourth argument, 10: 150
    // flights keep 51..150, and in the gap case only flight 140 falls inside 51..150.
    const std::vector<Case> cases{
        {{}, 0, {}},
        {flights(3), 3, flights(3)},
        {flights(150), 150, flights(150).mid(50)},
        // A flight without this value leaves a gap; the window still ends at the last flight.
        {{{1, 5}, {40, 6}, {140, 7}}, 150, {{140, 7}}},
    };
    for (const Case& c : cases) {
        const PlottedPoints plotted = plottedPoints(c.points, c.lastFlight, 100, 10);
        EXPECT_EQ(plotted.points, c.shown) << c.points.size();
        EXPECT_EQ(plotted.flightsPerPoint, 1);
    }
}

// A window of 0 takes every flight and thins them to at most the given number of points, each the
// mean of a run of consecutive flights.
TEST(PlottedPoints, AllFlightsThinnedToMeansOfRuns) {
    const PlottedPoints few = plottedPoints(flights(50), 50, 0, 400);
    EXPECT_EQ(few.points, flights(50));
    EXPECT_EQ(few.flightsPerPoint, 1);

    const PlottedPoints many = plottedPoints(flights(20000), 20000, 0, 400);
    // 20000 flights over 400 points gives runs of 50, so the first mean is (1 + 50) / 2 = 25.5 and
    // the last run covers 19951..20000.
    EXPECT_EQ(many.flightsPerPoint, 50);
    ASSERT_EQ(many.points.size(), 400);
    EXPECT_EQ(many.points[0], QPointF(25.5, 25.5)); // flights 1 to 50
    EXPECT_EQ(many.points.back(), QPointF(19975.5, 19975.5));

    // The run length rounds up: 7 / 3 gives runs of 3, so the means are of 1..3, 4..6 and the lone
    // 7.
    const PlottedPoints uneven = plottedPoints(flights(7), 7, 0, 3);
    EXPECT_EQ(uneven.flightsPerPoint, 3);
    EXPECT_EQ(uneven.points, (QList<QPointF>{{2, 2}, {5, 5}, {7, 7}}));
}

TEST(WholeNumberAxis, TicksAtWholeNumbersWithinTheIntervals) {
    struct Case {
        double low, high;
        int maxIntervals;
        WholeNumberAxis axis;
    };
    // Worked case: 0..12 with at most 5 intervals would need 12 intervals at step 1, while step 5
    // spans 0..15 in 3; the last case shows that a reversed range, 7..3, is put in order.
    const std::vector<Case> cases{
        {0, 0, 5, {0, 1, 1}}, // no flights or all zero: never fractions such as 0.2
        {1, 2, 5, {1, 2, 1}},
        {0, 3, 5, {0, 3, 1}},
        {0, 12, 5, {0, 15, 5}},
        {0.5, 10.5, 5, {0, 15, 5}},
        {-35, 310, 6, {-100, 400, 100}},
        {1, 20000, 8, {0, 20000, 5000}},
        {7, 3, 5, {3, 7, 1}},
    };
    for (const Case& c : cases) {
        const WholeNumberAxis axis = wholeNumberAxis(c.low, c.high, c.maxIntervals);
        EXPECT_EQ(axis.low, c.axis.low) << c.low << ".." << c.high;
        EXPECT_EQ(axis.high, c.axis.high) << c.low << ".." << c.high;
        EXPECT_EQ(axis.step, c.axis.step) << c.low << ".." << c.high;
        // Every axis must stay within maxIntervals and start on a multiple of its step.
        EXPECT_LE((axis.high - axis.low) / axis.step, c.maxIntervals);
        EXPECT_EQ(std::fmod(axis.low, axis.step), 0);
    }
}

} // namespace

// The largest value never sits on the top border; the flight axis ends at the last flight.
TEST(PlotAxes, ValuesHaveRoomAboveAndFlightsEndAtTheLast) {
    struct Case {
        const char* name;
        WholeNumberAxis (*make)(double, double, int);
        double low, high;
        int maxIntervals;
        WholeNumberAxis axis;
    };
    // valueAxis puts a step above a largest value on a tick (300 gives 400), and a negative
    // smallest value on a tick, −100, gets a step below it (−200). flightAxis ends exactly at the
    // last flight, so 19913..20012 takes step 20 from 19900, and anchor equals low in every case.
    const std::vector<Case> cases{
        {"no values", valueAxis, 0, 0, 5, {0, 1, 1, 0}},
        {"largest on a tick", valueAxis, 0, 300, 5, {0, 400, 100, 0}},
        {"largest between ticks", valueAxis, 0, 310, 5, {0, 400, 100, 0}},
        {"negative smallest on a tick", valueAxis, -100, 250, 5, {-200, 300, 100, -200}},
        {"counts", valueAxis, 0, 4, 5, {0, 5, 1, 0}},
        {"all of 20,012 flights", flightAxis, 1, 20012, 10, {0, 20012, 5000, 0}},
        {"the last 100 of 20,012", flightAxis, 19913, 20012, 10, {19900, 20012, 20, 19900}},
        {"one flight", flightAxis, 1, 1, 10, {1, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeNumberAxis axis = c.make(c.low, c.high, c.maxIntervals);
        EXPECT_EQ(axis.low, c.axis.low);
        EXPECT_EQ(axis.high, c.axis.high);
        EXPECT_EQ(axis.step, c.axis.step);
        EXPECT_EQ(axis.anchor, c.axis.anchor);
        // On the flight axis high need not be a multiple of step, so the count can be fractional:
        // (20012 − 19900) / 20 = 5.6, still within 10.
        EXPECT_LE((axis.high - axis.low) / axis.step, c.maxIntervals);
    }
}
