// SPDX-License-Identifier: GPL-3.0-or-later
// The locks of a random mission on the aircraft page: Shift+click or Shift+L on a board cell, a
// nation or "Groundstart", and how the page shows them.
#include "aircraft_page.h"

#include "board_locks.h"
#include "click_label.h"
#include "lock_gesture.h"
#include "mission_document.h"
#include "picture_area.h"
#include "service_years.h"

#include <QCheckBox>
#include <QRadioButton>

void AircraftPage::createLockGestures() {
    for (int i = 0; i < AircraftCellCount; ++i)
        new LockGesture(aircraftCells[std::size_t(i)], [this, i] { toggleCellLock({false, i}); });
    for (int k = 0; k < OptionRowCount; ++k)
        new LockGesture(optionCells[std::size_t(k)], [this, k] { toggleCellLock({true, k}); });
    new LockGesture(
        boardPicture, [this] { toggleCellLock(boardFocus); }, true);
    // The nation shown is locked as the one my aircraft is drawn from; the gesture on another
    // nation changes nothing, as a lock never changes a choice.
    for (int n = 0; n < 3; ++n) {
        QRadioButton* button = nationButtons[std::size_t(n)];
        button->setToolTip(LockGesture::hint());
        new LockGesture(button, [this, n] {
            if (document.nation() == n)
                document.toggleLocks({ChoiceField::Nation});
        });
    }
    groundStartCheck->setToolTip(LockGesture::hint());
    new LockGesture(groundStartCheck, [this] { document.toggleLocks({ChoiceField::GroundStart}); });
}

// An aircraft out of front-line service in the mission's year is struck through, its years in
// the tooltip; only once the year or an aircraft differs from the start-up mission's, whose
// year and aircraft do not match (the start-up board keeps its look).
void AircraftPage::markServiceYears(ClickLabel* cell, int position) {
    const int year = warYearOf(document.choices().year);
    ServiceSpan span; // {0, 0}: not known
    if (position < NoneAircraft)
        span = ServiceYears::standard().of(document.aircraftName(position)).value_or(span);
    const bool outOfService =
        document.showsServiceYears() && year != 0 && span.first != 0 && !span.covers(year);
    QFont font = cell->font();
    if (font.strikeOut() != outOfService) {
        font.setStrikeOut(outOfService);
        cell->setFont(font);
    }
    if (outOfService)
        cell->setToolTip(tr("Not in front-line service in %1 (%2-%3)\n%4")
                             .arg(year)
                             .arg(span.first)
                             .arg(span.last)
                             .arg(LockGesture::hint()));
}

void AircraftPage::toggleCellLock(BoardFocus cell) {
    const std::vector<ChoiceField> fields = boardCellFields(document.choices(), cell);
    if (!fields.empty())
        document.toggleLocks(fields);
}

// A locked choice's cells are framed in their text's colour; "Groundstart" and the nation say so.
void AircraftPage::showLocks() {
    const ChoiceLocks& locks = document.locks();
    const auto frame = [&](ClickLabel* cell, BoardFocus at) {
        const bool locked = isBoardCellLocked(document.choices(), locks, at);
        cell->setFrameStyle(locked ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        cell->setLineWidth(2);
        cell->setToolTip(LockGesture::hint());
    };
    for (int i = 0; i < AircraftCellCount; ++i) {
        frame(aircraftCells[std::size_t(i)], {false, i});
        markServiceYears(aircraftCells[std::size_t(i)], i);
    }
    for (int k = 0; k < OptionRowCount; ++k)
        frame(optionCells[std::size_t(k)], {true, k});
    groundStartCheck->setText(
        LockGesture::marked(tr("Groundstart"), locks.has(ChoiceField::GroundStart)));
    for (QRadioButton* button : nationButtons)
        button->setAccessibleDescription(
            button->isChecked() && locks.has(ChoiceField::Nation)
                ? tr("locked: random missions draw my aircraft from it")
                : QString());
}
