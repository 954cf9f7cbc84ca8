// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_board.h"

#include <gtest/gtest.h>

namespace {

constexpr double W = BoardWidth;
constexpr double H = BoardHeight;
const BoardGeometry geometry = BoardGeometry::fromSize(W, H);

// Gives names + 2 entries: with 30 names the list fills all 32 aircraft cells, with 20 it ends at
// index 21 and cells 22..31 have no entry.
QStringList aircraftList(int names) {
    QStringList list;
    for (int i = 0; i < names; ++i)
        list.append(QStringLiteral("Plane %1").arg(i));
    list << QStringLiteral("None") << QStringLiteral("Random");
    return list;
}

using Kind = BoardHover::Kind;

TEST(BoardHover, LeavesEverythingAsItIsInTheRightEdgeStrip) {
    BoardState state;
    state.optionRow = 7;
    state.valueText = QStringLiteral("Expert");
    state.selectionCaption = QStringLiteral("Friendly skill");
    state.selectionCaptionVisible = false;
    // x = W - 5 lies in the narrow strip at the right edge, nearer the edge than the border points
    // W - 100 and W - 199 of the next test, and there the hover touches nothing.
    const BoardHover hover =
        hoverBoard(state, geometry, MissionChoices{}, aircraftList(30), W - 5, 5000);
    EXPECT_EQ(hover.kind, Kind::Unchanged);
    EXPECT_EQ(hover.pictureEntry, -1);
    EXPECT_EQ(state.optionRow, 7);
    EXPECT_EQ(state.valueText, QStringLiteral("Expert"));
    EXPECT_EQ(state.selectionCaption, QStringLiteral("Friendly skill"));
    EXPECT_FALSE(state.selectionCaptionVisible);
}

// Points within 200 of the left, top or bottom edge, the right border before the strip, and a NaN
// coordinate all hide every cell without moving the remembered option row.
TEST(BoardHover, HidesEveryCellInTheBorder) {
    const struct {
        double x, y;
    } cases[] = {{W - 100, 5000}, {199, 5000},     {5000, 199},
                 {5000, H - 199}, {W - 199, 5000}, {std::nan(""), 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        BoardState state;
        state.optionRow = 4;
        const BoardHover hover =
            hoverBoard(state, geometry, MissionChoices{}, aircraftList(30), c.x, c.y);
        EXPECT_EQ(hover.kind, Kind::HideAll);
        EXPECT_EQ(hover.pictureEntry, -1);
        EXPECT_EQ(state.optionRow, 4);
        EXPECT_TRUE(state.selectionCaptionVisible);
    }
}

TEST(BoardHover, ShowsTheAircraftCellUnderThePointer) {
    const struct {
        double x, y;
        int cell;
    } cases[] = {{200, 200, 0}, {2400, 1400, 5}, {9263, 200, 3}, {9263, H - 200, 31}};
    const QStringList list = aircraftList(30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        BoardState state;
        // currentSlot 2 makes the caption name the enemy primary slot, and hovering an aircraft
        // cell shows the caption even though it started hidden.
        state.currentSlot = 2;
        state.selectionCaptionVisible = false;
        const BoardHover hover = hoverBoard(state, geometry, MissionChoices{}, list, c.x, c.y);
        EXPECT_EQ(hover.kind, Kind::Aircraft);
        EXPECT_EQ(hover.cell, c.cell);
        EXPECT_EQ(hover.pictureEntry, 0);
        EXPECT_EQ(hover.cellText, list[c.cell]);
        EXPECT_EQ(state.valueText, list[c.cell]);
        EXPECT_EQ(state.selectionCaption, QStringLiteral("Enemy primary aircraft"));
        EXPECT_TRUE(state.selectionCaptionVisible);
        EXPECT_EQ(state.optionRow, 0);
    }
}

TEST(BoardHover, ShowsAnEmptyCellPastTheEndOfAShortAircraftList) {
    BoardState state;
    // (2400, 8100) is column 1, row 8100 / 1338 = 6.05, so cell 25, past index 21 of the 22-entry
    // list: the cell shows no text.
    const BoardHover hover =
        hoverBoard(state, geometry, MissionChoices{}, aircraftList(20), 2400, 8100);
    EXPECT_EQ(hover.kind, Kind::Aircraft);
    EXPECT_EQ(hover.cell, 25);
    EXPECT_EQ(hover.cellText, QString());
    // The caption still names slot 0, the default.
    EXPECT_EQ(state.selectionCaption, QStringLiteral("My Aircraft"));
}

// x = 9300 is just right of the option column's left edge at 9264; each y is divided by 973, and
// 5838, 7784 and 8757 fall exactly on the tops of rows 6, 8 and 9.
TEST(BoardHover, ShowsTheOptionRowUnderThePointerWithItsValue) {
    MissionChoices choices;
    choices.aircraftCount = 7;
    choices.enemySkill = 3;
    const struct {
        double y;
        int row;
        const char* text;
    } cases[] = {
        {200, 0, "Number of planes\r7"},     {1000, 1, "Year\r1940"},
        {2000, 2, "Time of day\rRandom"},    {3000, 3, "Weather\rRandom"},
        {3900, 4, "Mission type\rSweep"},    {4865, 5, "Altitude\rRandom"},
        {5838, 6, "Formation size\rRandom"}, {7000, 7, "Friendly skill\rRandom"},
        {7784, 8, "Enemy Activity\rRandom"}, {8757, 9, "Enemy skill\rExpert"},
        {10500, 10, "AAA\rRandom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BoardState state;
        const BoardHover hover = hoverBoard(state, geometry, choices, aircraftList(30), 9300, c.y);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(hover.kind, Kind::Option);
        EXPECT_EQ(hover.cell, c.row);
        EXPECT_EQ(hover.pictureEntry, c.row + 1);
        EXPECT_EQ(hover.cellText, text);
        EXPECT_EQ(state.optionRow, c.row);
        // The cell text is title and value joined by '\r'; the state keeps them apart as caption
        // and value, and an option row hides the selection caption.
        EXPECT_EQ(state.selectionCaption, text.section(QChar(u'\r'), 0, 0));
        EXPECT_EQ(state.valueText, text.section(QChar(u'\r'), 1));
        EXPECT_FALSE(state.selectionCaptionVisible);
    }
}

// With rows only 100 high, y = 5000 would be aircraft row 50 and option row 50; they clamp to the
// last rows, 7 and 10, so the aircraft cell is 7 × 4 + 1 = 29 and the picture entry 11.
TEST(BoardHover, ClampsRowsThatAnotherGeometryWouldPutPastTheBoard) {
    BoardGeometry small = geometry;
    small.cellWidth = 1000;
    small.aircraftRowHeight = 100;
    small.optionRowHeight = 100;
    BoardState state;
    const QStringList list = aircraftList(30);
    EXPECT_EQ(hoverBoard(state, small, MissionChoices{}, list, 1500, 5000).cell, 29);
    const BoardHover option = hoverBoard(state, small, MissionChoices{}, list, 9000, 5000);
    EXPECT_EQ(option.kind, Kind::Option);
    EXPECT_EQ(option.cell, 10);
    EXPECT_EQ(option.pictureEntry, 11);
    EXPECT_EQ(state.optionRow, 10);
}

TEST(BoardHover, SwitchesFromTheAircraftPictureToTheWeatherPicture) {
    BoardState state;
    const QStringList list = aircraftList(30);
    EXPECT_EQ(hoverBoard(state, geometry, MissionChoices{}, list, 5000, 5000).pictureEntry, 0);
    // (9300, 3000) is the weather row, 3000 / 973 = 3.08, so the picture entry is 3 + 1 = 4.
    EXPECT_EQ(hoverBoard(state, geometry, MissionChoices{}, list, 9300, 3000).pictureEntry, 4);
}

TEST(OptionStepping, StepsTheNumberOfPlanesByButton) {
    const struct {
        int before, button, after;
    } cases[] = {{4, 1, 5}, {12, 1, 1}, {1, 2, 12}, {5, 2, 4}, {6, 4, 6}, {6, 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " button " << c.button);
        BoardState state; // no hover yet: row 0
        MissionChoices choices;
        choices.aircraftCount = c.before;
        const MissionChoices before = choices;
        stepOptionRow(state, choices, c.button);
        MissionChoices expected = before;
        expected.aircraftCount = c.after;
        // Comparing the whole choices checks that no other field moved with the count.
        EXPECT_EQ(choices, expected) << "no option changes";
        EXPECT_EQ(state.valueText, QString::number(c.after));
    }
}

TEST(OptionStepping, EachRowStepsItsOwnChoice) {
    const struct {
        int row;
        const char* title;
        // A pointer to the row's member lets one loop check that stepping row r raises exactly
        // that field by one from its default.
        int MissionChoices::*field;
        const char* next;
    } cases[] = {
        {1, "Year", &MissionChoices::year, "1943"},
        {2, "Time of day", &MissionChoices::timeOfDay, "Dawn"},
        {3, "Weather", &MissionChoices::weather, "Clear"},
        {4, "Mission type", &MissionChoices::missionType, "Bomb"},
        {5, "Altitude", &MissionChoices::altitude, "Low"},
        {6, "Formation size", &MissionChoices::formationSize, "Small"},
        {7, "Friendly skill", &MissionChoices::supportSkill, "Green"},
        {8, "Enemy Activity", &MissionChoices::enemyActivity, "Low"},
        {9, "Enemy skill", &MissionChoices::enemySkill, "Green"},
        {10, "AAA", &MissionChoices::enemyAAA, "Low"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(optionRowTitle(c.row), QString::fromLatin1(c.title));
        BoardState state;
        state.optionRow = c.row;
        MissionChoices choices;
        const MissionChoices before = choices;
        stepOptionRow(state, choices, 1);
        MissionChoices expected = before;
        expected.*c.field = before.*c.field + 1;
        EXPECT_EQ(choices, expected) << "only the row's own choice steps";
        EXPECT_EQ(state.valueText, QString::fromLatin1(c.next));
    }
    EXPECT_EQ(optionRowTitle(0), QStringLiteral("Number of planes"));
}

TEST(OptionStepping, WeatherWrapsAfterOvercast) {
    BoardState state;
    state.optionRow = 3;
    MissionChoices choices;
    // Starting from the default weather 0, five steps run through the four kinds and back to
    // Random, which is 0 again.
    for (const char* caption : {"Clear", "Broken clouds", "Heavy cloud", "Overcast", "Random"}) {
        stepOptionRow(state, choices, 1);
        EXPECT_EQ(state.valueText, QString::fromLatin1(caption));
    }
    EXPECT_EQ(choices.weather, 0);
}

TEST(OptionStepping, AnyButtonStepsAnOptionForward) {
    BoardState state;
    state.optionRow = 1;
    MissionChoices choices;
    choices.year = 4; // "1945"
    // For rows other than the number of planes, buttons 2 and 4 also step forward: 4 goes to
    // Random and then to 1, shown as 1940.
    stepOptionRow(state, choices, 2);
    EXPECT_EQ(state.valueText, QStringLiteral("Random"));
    stepOptionRow(state, choices, 4);
    EXPECT_EQ(state.valueText, QStringLiteral("1940"));
    EXPECT_EQ(choices.year, 1);
}

TEST(OptionStepping, ShowsTheSelectionCaptionWithItsTextKept) {
    BoardState state;
    MissionChoices choices;
    const QStringList list = aircraftList(30);
    (void)hoverBoard(state, geometry, choices, list, 9300, 3000); // weather row
    // Hovering the weather row hid the caption; stepping shows it again and the stepped cell text
    // reads the new value.
    EXPECT_FALSE(state.selectionCaptionVisible);
    stepOptionRow(state, choices, 1);
    EXPECT_TRUE(state.selectionCaptionVisible);
    EXPECT_EQ(steppedOptionCellText(state), QStringLiteral("Weather\rClear"));

    // A release over the picture after moving on to the aircraft area still steps the row
    // last hovered, and the caption keeps naming the slot.
    (void)hoverBoard(state, geometry, choices, list, 5000, 5000);
    stepOptionRow(state, choices, 1);
    // Two steps from 0 leave weather at 2.
    EXPECT_EQ(choices.weather, 2);
    EXPECT_EQ(state.selectionCaption, QStringLiteral("My Aircraft"));
    EXPECT_TRUE(state.selectionCaptionVisible);
}

TEST(AircraftSlots, FourLeftClicksFillTheFourSlotsInTurn) {
    BoardState state;
    MissionChoices choices;
    for (const int cell : {3, 20, 25, 8}) {
        // Button 1 over a 32-entry list fills the current slot and moves on; after the fourth slot
        // currentSlot wraps to 0 and the caption back to my aircraft.
        const AircraftCellRelease release = aircraftCellReleased(state, choices, cell, 1, 32);
        EXPECT_FALSE(release.hideAllCells);
    }
    EXPECT_EQ(choices.aircraftType, (std::array<int, 4>{3, 20, 25, 8}));
    EXPECT_EQ(state.currentSlot, 0);
    EXPECT_EQ(state.selectionCaption, QStringLiteral("My Aircraft"));
}

TEST(AircraftSlots, MyAircraftRefusesNoneAndRandom) {
    BoardState state;
    MissionChoices choices;
    (void)aircraftCellReleased(state, choices, 31, 1, 32);
    EXPECT_EQ(choices.aircraftType, MissionChoices{}.aircraftType);
    EXPECT_EQ(state.currentSlot, 1);
    EXPECT_EQ(state.selectionCaption, QStringLiteral("My support aircraft"));

    (void)aircraftCellReleased(state, choices, 30, 1, 32);
    EXPECT_EQ(choices.aircraftType[1], 30);
    (void)aircraftCellReleased(state, choices, 31, 1, 32);
    EXPECT_EQ(choices.aircraftType[2], 31);
}

TEST(AircraftSlots, IgnoresACellPastTheEndOfTheListButMovesOn) {
    BoardState state;
    state.currentSlot = 2;
    MissionChoices choices;
    (void)aircraftCellReleased(state, choices, 25, 1, 22);
    EXPECT_EQ(choices.aircraftType, MissionChoices{}.aircraftType);
    EXPECT_EQ(state.currentSlot, 3);
    EXPECT_TRUE(assignAircraft(choices, 0, 21, 22)); // "Random" of a 20-name list
}

TEST(AircraftSlots, RightClickOnlyMovesOn) {
    BoardState state;
    MissionChoices choices;
    const QString captions[] = {"My support aircraft", "Enemy primary aircraft",
                                "Enemy secondary aircraft", "My Aircraft"};
    for (const QString& caption : captions) {
        // Button 2 on cell 12 changes no choice and only moves the slot, so four clicks walk the
        // captions round to my aircraft.
        const AircraftCellRelease release = aircraftCellReleased(state, choices, 12, 2, 32);
        EXPECT_FALSE(release.hideAllCells);
        EXPECT_EQ(state.selectionCaption, caption);
    }
    EXPECT_EQ(state.currentSlot, 0);
    EXPECT_EQ(choices.aircraftType, MissionChoices{}.aircraftType);
}

TEST(AircraftSlots, MiddleAndOtherButtonsChangeNoChoice) {
    for (const int button : {4, 0, 8}) {
        SCOPED_TRACE(button);
        BoardState state;
        MissionChoices choices;
        const AircraftCellRelease release = aircraftCellReleased(state, choices, 12, button, 32);
        // Only button 4 asks for every cell to be hidden; neither it nor 0 or 8 moves the slot or
        // assigns an aircraft.
        EXPECT_EQ(release.hideAllCells, button == 4);
        EXPECT_EQ(state.currentSlot, 0);
        EXPECT_EQ(choices.aircraftType, MissionChoices{}.aircraftType);
    }
}

TEST(AircraftSlots, TheNationOfAnAircraftIsByItsPlaceInTheList) {
    const struct {
        int index, nation;
    } cases[] = {{0, 2}, {8, 2}, {9, 1}, {15, 1}, {16, 0}, {29, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(nationForAircraft(c.index), c.nation) << c.index;
}

} // namespace
