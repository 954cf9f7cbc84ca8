// SPDX-License-Identifier: GPL-3.0-or-later
// The choice board: pointer, buttons and keys over the board, its pictures, and the last
// mission's report laid over it.
#include "aircraft_page.h"

#include "board_locks.h"
#include "click_label.h"
#include "display_text.h"
#include "game_folders.h"
#include "mission_document.h"
#include "picture_area.h"
#include "report_look.h"
#include "twips.h"
#include "widget_helpers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

void AircraftPage::setPictureNames(const PictureNames& names) {
    pictureNames = names;
    for (int i = 0; i < AircraftCellCount; ++i) {
        ClickLabel* cell = aircraftCells[static_cast<std::size_t>(i)];
        const QRectF r = geometry.aircraftCell(i);
        cell->setGeometry(twipsRect(r.left(), r.top(), r.width(), r.height()));
        cell->hide();
        cell->setText(document.aircraftName(i));
    }
    QFont optionFont = font();
    optionFont.setPointSize(12);
    optionFont.setBold(true);
    for (int k = 0; k < OptionRowCount; ++k) {
        ClickLabel* cell = optionCells[static_cast<std::size_t>(k)];
        const QRectF r = geometry.optionCell(k);
        cell->setGeometry(twipsRect(r.left(), r.top(), r.width(), r.height()));
        cell->setFont(optionFont);
        setTextColour(cell, QColor(0, 0, 255));
        cell->hide();
        cell->clear();
    }
    showDocument();
}

void AircraftPage::hideAllCells() {
    for (ClickLabel* cell : aircraftCells)
        cell->hide();
    for (ClickLabel* cell : optionCells)
        cell->hide();
    placeReport();
}

void AircraftPage::applySelectionCaption() {
    selectionCaptionLabel->setText(board.selectionCaption);
    selectionCaptionLabel->setVisible(board.selectionCaptionVisible);
}

void AircraftPage::showPicture(const QString& name) {
    const PictureStore::Result result = pictures.load(folders.dataFolder(), name);
    boardPicture->setPicture(result.image);
    if (result.image.isNull() && !failedPictures.contains(result.path)) {
        failedPictures << result.path; // say it once, not at every movement
        emit failure(result.error);
    }
}

void AircraftPage::onBoardPointerMoved(int, double x, double y) {
    applyBoardHover(
        hoverBoard(board, geometry, document.choices(), document.aircraftNames(), x, y));
}

void AircraftPage::applyBoardHover(const BoardHover& hover) {
    if (hover.kind == BoardHover::Kind::Unchanged)
        return;
    hideAllCells();
    if (hover.kind == BoardHover::Kind::HideAll)
        return;
    showPicture(pictureNames[static_cast<std::size_t>(hover.pictureEntry)]);
    const auto index = static_cast<std::size_t>(hover.cell);
    ClickLabel* cell =
        hover.kind == BoardHover::Kind::Aircraft ? aircraftCells[index] : optionCells[index];
    cell->setText(shownLines(hover.cellText));
    cell->show();
    placeReport();
    applySelectionCaption();
}

void AircraftPage::stepOptionRow(int button) {
    MissionChoices choices = document.choices();
    ::stepOptionRow(board, choices, button);
    applySelectionCaption();
    document.setChoices(choices, board.currentSlot);
    showDocument(); // the cells' captions again, whether or not anything changed
}

void AircraftPage::onBoardButtonReleased(int button, double, double) {
    if (button != 0)
        stepOptionRow(button);
}

void AircraftPage::onOptionCellReleased(int, int button) {
    stepOptionRow(button);
    optionCells[static_cast<std::size_t>(board.optionRow)]->setText(
        shownLines(steppedOptionCellText(board)));
}

void AircraftPage::onAircraftCellPressed(int, int button) {
    if (button != 4)
        return;
    for (ClickLabel* cell : aircraftCells)
        cell->show();
    placeReport();
}

// The nation follows my aircraft in the document.
void AircraftPage::onAircraftCellReleased(int index, int button) {
    MissionChoices choices = document.choices();
    const AircraftCellRelease release = aircraftCellReleased(
        board, choices, index, button, static_cast<int>(document.aircraftNames().size()));
    if (release.hideAllCells) {
        for (ClickLabel* cell : aircraftCells)
            cell->hide();
        placeReport();
    }
    applySelectionCaption();
    if (button == 2) {
        // The right button only moves the slot on: nothing is recomputed, so every cell keeps
        // the text it shows (the one under the pointer its plain name).
        const QScopedValueRollback keep(keepCellTexts, true);
        document.setChoices(choices, board.currentSlot);
        return;
    }
    document.setChoices(choices, board.currentSlot);
    showDocument(); // the cells' captions again, whether or not anything changed
}

void AircraftPage::showBoardFocus() {
    applyBoardHover(
        hoverBoardFocus(board, geometry, document.choices(), document.aircraftNames(), boardFocus));
    boardPicture->setFocusCell(boardFocusRect(geometry, boardFocus));
}

void AircraftPage::moveBoardFocusTo(BoardFocus cell) {
    boardFocus = cell;
    showBoardFocus();
    boardPicture->announceCell(boardCellIndex(boardFocus), true);
}

void AircraftPage::clickFocusCell(int button) {
    showBoardFocus(); // the pointer may have hovered elsewhere since
    if (boardFocus.option)
        onOptionCellReleased(boardFocus.index, button);
    else
        onAircraftCellReleased(boardFocus.index, button);
    boardPicture->announceCell(boardCellIndex(boardFocus), false);
    emit announcement(
        boardChoiceAnnouncement(board, document.choices(), document.aircraftNames(), boardFocus));
}

AccessibleBoard::Cell AircraftPage::accessibleCell(int index) const {
    const BoardFocus cell = boardFocusAtCell(index);
    const QRectF design = boardFocusRect(geometry, cell);
    const double sx = boardPicture->width() / double(BoardWidth);
    const double sy = boardPicture->height() / double(BoardHeight);
    return {
        boardFocusAnnouncement(document.choices(), document.aircraftNames(), cell),
        QRectF(design.left() * sx, design.top() * sy, design.width() * sx, design.height() * sy),
        !cell.option && isAircraftCellChosen(document.choices(), cell.index),
        isBoardCellLocked(document.choices(), document.locks(), cell)};
}

void AircraftPage::pressAccessibleCell(int index, int button) {
    boardFocus = boardFocusAtCell(index);
    clickFocusCell(button);
}

void AircraftPage::onBoardKeyPressed(int key, bool autoRepeat) {
    const auto move = [this](FocusMove m) {
        moveBoardFocusTo(moveBoardFocus(geometry, boardFocus, m));
    };
    const auto click = [this](int button) { clickFocusCell(button); };
    switch (key) {
    case Qt::Key_Left:
        return move(FocusMove::Left);
    case Qt::Key_Right:
        return move(FocusMove::Right);
    case Qt::Key_Up:
        return move(FocusMove::Up);
    case Qt::Key_Down:
        return move(FocusMove::Down);
    case Qt::Key_Home:
        return move(FocusMove::First);
    case Qt::Key_End:
        return move(FocusMove::Last);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return click(1);
    case Qt::Key_Backspace:
        return click(2);
    case Qt::Key_M:
        if (!autoRepeat)
            onAircraftCellPressed(0, 4);
        return;
    default:
        return;
    }
}

void AircraftPage::onBoardKeyReleased(int key, bool autoRepeat) {
    if (key != Qt::Key_M || autoRepeat)
        return;
    onAircraftCellReleased(0, 4); // the middle button's release: the overview goes
    showBoardFocus();
}

// ---------------------------------------------------------------------------------------------
// The last mission's report

void AircraftPage::showReport(const QString& text) {
    showPicture(pictureNames[0]);
    hideAllCells();
    reportText = text;
    // The report needs more room than the file name's label: it is laid over the picture, away
    // from the board's cells, until Esc closes it. It takes no keyboard focus: typing goes on
    // where it was, and screen readers hear the report announced. Only properties that
    // hideReport puts back are changed here.
    fileNameLabel->setText(shownLines(reportText));
    applyReportLook(fileNameLabel);
    fileNameLabel->setAccessibleDescription(tr("Esc closes the report"));
    fileNameLabel->raise();
    reportShown = true;
    placeReport();
    showLogbookLink();
    emit announcement(QString(reportText).replace(u'\r', u'\n').trimmed());
}

// Puts the file name's label back exactly as it was made.
void AircraftPage::hideReport() {
    if (!reportShown)
        return;
    reportShown = false;
    fileNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    fileNameLabel->setAccessibleDescription(QString());
    fileNameLabel->setFont(QFont());       // the page's font again
    fileNameLabel->setPalette(QPalette()); // and its colours
    fileNameLabel->setAutoFillBackground(false);
    fileNameLabel->setFrameStyle(QFrame::NoFrame);
    fileNameLabel->setLineWidth(1);
    fileNameLabel->setMargin(0);
    fileNameLabel->setWordWrap(false);
    fileNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fileNameLabel->setGeometry(twipsRect(11760, 7560, 1395, 315));
    fileNameLabel->setText(fileNameCaption());
    fileNameLabel->show();
    if (logbookLink)
        logbookLink->hide();
}

// The report has two places over the board, in its upper and its lower part: it takes the one
// away from the cells shown, so that neither covers the other's text, and steps aside (hidden)
// while cells show in both (every aircraft, with the middle button held).
void AircraftPage::placeReport() {
    if (!reportShown)
        return;
    QRect cells;
    for (ClickLabel* cell : aircraftCells)
        if (!cell->isHidden())
            cells |= cell->geometry();
    for (ClickLabel* cell : optionCells)
        if (!cell->isHidden())
            cells |= cell->geometry();
    const QRect area = boardPicture->geometry();
    if (!cells.isNull())
        reportBelow = cells.center().y() < area.center().y();
    const int width = area.width() - 2 * twips(1500);
    const int height = fileNameLabel->heightForWidth(width);
    const int margin = twips(300);
    const int top = reportBelow ? area.bottom() + 1 - margin - height : area.top() + margin;
    const QRect place(area.left() + (area.width() - width) / 2, top, width, height);
    fileNameLabel->setGeometry(place);
    fileNameLabel->setVisible(!place.intersects(cells));
}

// The link to the logbook takes the file name label's place while the report is shown.
void AircraftPage::showLogbookLink() {
    if (!logbookLink) {
        logbookLink = new QLabel(QStringLiteral("<a href=\"logbook\">%1</a>")
                                     .arg(tr("Logbook (Ctrl+L)").toHtmlEscaped()),
                                 this);
        logbookLink->setObjectName(QStringLiteral("logbookLink"));
        logbookLink->setTextFormat(Qt::RichText);
        logbookLink->setCursor(Qt::PointingHandCursor);
        logbookLink->setGeometry(twipsRect(11760, 7560, 1395, 315));
        connect(logbookLink, &QLabel::linkActivated, this, &AircraftPage::logbookRequested);
    }
    logbookLink->show();
}
