// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_focus.h"

#include <gtest/gtest.h>

namespace {

// The full-size board that the geometry tests pin down: cells 2316 wide, aircraft rows 1338 high
// and option rows 973 high, which the worked move cases below rely on.
const BoardGeometry geometry = BoardGeometry::fromSize(BoardWidth, BoardHeight);

// Thirty names followed by "None" and "Random" make 32 entries, one for each aircraft cell 0..31,
// so "None" sits at index 30 and "Random" at 31.
QStringList aircraftList() {
    QStringList list;
    for (int i = 0; i < 30; ++i)
        list.append(QStringLiteral("Plane %1").arg(i));
    list << QStringLiteral("None") << QStringLiteral("Random");
    return list;
}

// Every focus cell, as the pointer resting on it: the same cell, never a border or the strip.
TEST(BoardFocus, EveryCellHoversItself) {
    const QStringList list = aircraftList();
    // Pass 0 walks the aircraft cells and pass 1 the option rows; a fresh state for each cell
    // keeps one hover from carrying into the next.
    for (int option = 0; option < 2; ++option) {
        const int count = option ? OptionRowCount : AircraftCellCount;
        for (int i = 0; i < count; ++i) {
            BoardState state;
            const BoardFocus focus{option == 1, i};
            const BoardHover hover =
                hoverBoardFocus(state, geometry, MissionChoices{}, list, focus);
            EXPECT_EQ(hover.kind, option ? BoardHover::Kind::Option : BoardHover::Kind::Aircraft)
                << option << " " << i;
            EXPECT_EQ(hover.cell, i) << option << " " << i;
            // Aircraft cells share picture entry 0, while option row i shows entry i + 1.
            EXPECT_EQ(hover.pictureEntry, option ? i + 1 : 0);
            // Hovering an option row records it as the row that stepping acts on; after an
            // aircraft cell the row is 0, as in a fresh state.
            EXPECT_EQ(state.optionRow, option ? i : 0);
        }
    }
}

// The aircraft grid is four cells wide and eight rows high, so Down from 0 gives 4 and edges stay
// put; crossing between the two columns keeps the vertical centre, as the worked cases show, and
// First and Last go to aircraft cell 0 and option row 10.
TEST(BoardFocus, ArrowKeysWalkTheGrid) {
    using M = FocusMove;
    const struct {
        BoardFocus from;
        M move;
        BoardFocus to;
    } cases[] = {
        {{false, 0}, M::Right, {false, 1}},
        {{false, 0}, M::Left, {false, 0}}, // left edge
        {{false, 0}, M::Up, {false, 0}},   // top edge
        {{false, 0}, M::Down, {false, 4}},
        {{false, 29}, M::Down, {false, 29}}, // bottom row
        {{false, 3}, M::Right, {true, 0}},   // into the option column, same height
        {{false, 15}, M::Right, {true, 4}},  // row 3, centre 4683: option row 4683 / 973 = 4
        {{false, 31}, M::Right, {true, 10}},
        {{true, 4}, M::Left, {false, 15}}, // centre 4378.5: aircraft row 4378.5 / 1338 = 3
        {{true, 10}, M::Left, {false, 31}},
        {{true, 0}, M::Left, {false, 3}},
        {{true, 3}, M::Right, {true, 3}}, // right edge
        {{true, 0}, M::Up, {true, 0}},
        {{true, 9}, M::Down, {true, 10}},
        {{true, 10}, M::Down, {true, 10}},
        {{false, 17}, M::First, {false, 0}},
        {{false, 17}, M::Last, {true, 10}},
    };
    for (const auto& c : cases) {
        // moveBoardFocus takes only the geometry and the focus, so no state carries from one case
        // to the next.
        const BoardFocus to = moveBoardFocus(geometry, c.from, c.move);
        EXPECT_EQ(to, c.to) << c.from.option << " " << c.from.index << " move "
                            << static_cast<int>(c.move) << " gave " << to.option << " " << to.index;
    }
}

TEST(BoardFocus, Announcements) {
    const QStringList list = aircraftList();
    MissionChoices choices;
    // Slots in order are my, support, enemy primary and enemy secondary aircraft, so cell 5 is
    // named for three slots joined with commas and "and", and cell 7 for the support slot alone.
    choices.aircraftType = {5, 7, 5, 5};
    choices.aircraftCount = 6;
    // Weather 2 reads "Broken clouds", two steps on from the Random value 0.
    choices.weather = 2;
    const struct {
        BoardFocus focus;
        QString text;
    } cases[] = {
        {{false, 5},
         "aircraft cell, Plane 5, chosen as my aircraft, enemy primary aircraft and enemy "
         "secondary aircraft"},
        {{false, 7}, "aircraft cell, Plane 7, chosen as my support aircraft"},
        {{false, 8}, "aircraft cell, Plane 8"},
        {{true, 0}, "option row, Number of planes, 6"},
        {{true, 3}, "option row, Weather, Broken clouds"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boardFocusAnnouncement(choices, list, c.focus), c.text) << c.text.toStdString();
        // The && makes option rows expect false on both sides; for aircraft cells the check must
        // agree with the text saying "chosen".
        EXPECT_EQ(!c.focus.option && isAircraftCellChosen(choices, c.focus.index),
                  c.text.contains("chosen"))
            << c.text.toStdString();
    }
}

// What a click on the focus cell did: the cell as it is now, and after an aircraft cell the slot
// a left click fills next.
TEST(BoardFocus, ChoiceAnnouncements) {
    const QStringList list = aircraftList();
    MissionChoices choices;
    choices.aircraftType = {5, 7, 5, 5};
    choices.weather = 2;
    const struct {
        BoardFocus focus;
        int nextSlot;
        QString text;
    } cases[] = {
        {{false, 7},
         2,
         "aircraft cell, Plane 7, chosen as my support aircraft; now selecting enemy "
         "primary aircraft"},
        {{false, 8}, 0, "aircraft cell, Plane 8; now selecting my aircraft"},
        {{false, 5},
         3,
         "aircraft cell, Plane 5, chosen as my aircraft, enemy primary aircraft and "
         "enemy secondary aircraft; now selecting enemy secondary aircraft"},
        {{true, 3}, 1, "option row, Weather, Broken clouds"},
    };
    for (const auto& c : cases) {
        BoardState state;
        // The suffix names the slot in currentSlot: 2 gives "enemy primary aircraft", 0 "my
        // aircraft", 3 "enemy secondary aircraft"; an option row gets no suffix.
        state.currentSlot = c.nextSlot;
        EXPECT_EQ(boardChoiceAnnouncement(state, choices, list, c.focus), c.text)
            << c.text.toStdString();
    }
}

// Assistive tools see the cells in one row: aircraft cells 0..31, then the option rows.
TEST(BoardFocus, CellIndexes) {
    // Option row r takes index 32 + r, so row 10 is 42 and the count is 32 + 11 = 43; both
    // functions must map back and forth exactly.
    const struct {
        BoardFocus focus;
        int index;
    } cases[] = {{{false, 0}, 0}, {{false, 31}, 31}, {{true, 0}, 32}, {{true, 10}, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(boardCellIndex(c.focus), c.index);
        EXPECT_EQ(boardFocusAtCell(c.index), c.focus);
    }
    EXPECT_EQ(BoardCellCount, 43);
}

} // namespace
