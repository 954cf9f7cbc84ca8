// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_board.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Values of `button` handled below; any other value changes nothing in stepOptionRow's count and
// nothing in aircraftCellReleased.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;

constexpr double ActiveBorder = 200; // pointer this close to an edge hides every cell
constexpr double EdgeStrip = 10;     // pointer this close to the right edge changes nothing

} // namespace

QString optionRowTitle(int row) {
    if (row == 0)
        return QCoreApplication::translate("MissionNames", "Number of planes");
    const std::optional<OptionGroupId> group = optionRowGroup(row);
    return group ? shownName(optionGroup(*group).title) : QString();
}

std::optional<OptionGroupId> optionRowGroup(int row) {
    if (row < 1 || row >= OptionRowCount)
        return std::nullopt;
    return static_cast<OptionGroupId>(row - 1); // rows 1-10 hold the groups in order
}

QString optionRowValue(const MissionChoices& choices, int row) {
    if (row == 0)
        return QString::number(choices.aircraftCount);
    const std::optional<OptionGroupId> group = optionRowGroup(row);
    return group ? shownName(selectedCaption(choices, *group)) : QString();
}

BoardHover hoverBoard(BoardState& state, const BoardGeometry& geometry,
                      const MissionChoices& choices, const QStringList& aircraftList, double x,
                      double y) {
    BoardHover hover;
    // Within 10 units of the right edge, the default BoardHover is returned and the state is not
    // touched.
    if (x > geometry.width - EdgeStrip)
        return hover;
    hover.kind = BoardHover::Kind::HideAll;
    // Written so that NaN positions and a degenerate geometry fall out here as well.
    const bool active = x <= geometry.width - ActiveBorder && y <= geometry.height - ActiveBorder &&
                        x >= ActiveBorder && y >= ActiveBorder;
    if (!active || geometry.cellWidth <= 0 || geometry.aircraftRowHeight <= 0 ||
        geometry.optionRowHeight <= 0)
        return hover;

    // Any column from 4 on counts as the option column. With cells 2316 wide, x = 9500 gives
    // column 4.
    const double column = std::floor(x / geometry.cellWidth);
    if (column < 4) {
        // The clamp keeps y inside the board's rows even when the rows do not fill its full
        // height.
        const int row = static_cast<int>(std::clamp(std::floor(y / geometry.aircraftRowHeight), 0.0,
                                                    AircraftCellCount / 4 - 1.0));
        const int cell = row * 4 + static_cast<int>(column);
        hover.kind = BoardHover::Kind::Aircraft;
        hover.cell = cell;
        hover.pictureEntry = 0;
        hover.cellText = listedAircraftName(aircraftList, cell);
        // The caption names the slot that a left click would fill next.
        state.selectionCaption = shownName(slotCaption(state.currentSlot));
        state.selectionCaptionVisible = true;
        state.valueText = hover.cellText;
        return hover;
    }

    state.selectionCaptionVisible = false;
    // The row is remembered in the state because stepOptionRow acts on the last hovered option
    // row.
    state.optionRow = static_cast<int>(
        std::clamp(std::floor(y / geometry.optionRowHeight), 0.0, OptionRowCount - 1.0));
    state.selectionCaption = optionRowTitle(state.optionRow);
    state.valueText = optionRowValue(choices, state.optionRow);
    hover.kind = BoardHover::Kind::Option;
    hover.cell = state.optionRow;
    hover.pictureEntry = state.optionRow + 1;
    // The carriage return separates the row's title from its value in the cell's text.
    hover.cellText = state.selectionCaption + QChar(u'\r') + state.valueText;
    return hover;
}

void stepOptionRow(BoardState& state, MissionChoices& choices, int button) {
    const std::optional<OptionGroupId> group = optionRowGroup(state.optionRow);
    if (!group) {
        // The count wraps: Left at the maximum goes to the minimum, and Right at the minimum goes
        // to the maximum. Any other button leaves the count as it is but still refreshes the text.
        if (button == LeftButton)
            choices.aircraftCount = choices.aircraftCount == MaxAircraftCount
                                        ? MinAircraftCount
                                        : choices.aircraftCount + 1;
        else if (button == RightButton)
            choices.aircraftCount = choices.aircraftCount == MinAircraftCount
                                        ? MaxAircraftCount
                                        : choices.aircraftCount - 1;
        state.valueText = QString::number(choices.aircraftCount);
        return;
    }

    state.selectionCaptionVisible = true;
    const OptionGroup& options = optionGroup(*group);
    // The member pointer picks the field of `choices` that this group sets.
    int& selected = choices.*options.field;
    const int next = selected + 1;
    // An index past the last option (never set by the board) wraps like the last one.
    selected = next >= options.captions.size() || next < 0 ? 0 : next;
    state.valueText = shownName(options.captions.value(selected));
}

QString steppedOptionCellText(const BoardState& state) {
    return state.selectionCaption + QChar(u'\r') + state.valueText;
}

void advanceSlot(BoardState& state) {
    // Slots cycle in order, and the last one goes back to slot 0.
    state.currentSlot = (state.currentSlot + 1) % SlotCount;
    state.selectionCaption = shownName(slotCaption(state.currentSlot));
}

AircraftCellRelease aircraftCellReleased(BoardState& state, MissionChoices& choices, int cell,
                                         int button, int listSize) {
    AircraftCellRelease release;
    // Right moves to the next slot without assigning anything. Left assigns the aircraft to the
    // current slot, then advances. Middle asks to hide every cell, and other buttons do nothing.
    switch (button) {
    case RightButton:
        advanceSlot(state);
        return release;
    case LeftButton:
        assignAircraft(choices, state.currentSlot, cell, listSize);
        advanceSlot(state);
        break;
    case MiddleButton:
        release.hideAllCells = true;
        break;
    default:
        break;
    }
    return release;
}
