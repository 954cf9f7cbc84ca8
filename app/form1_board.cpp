// The aircraft page's choice board, aircraft slots and pictures.
#include "form1.h"

#include "click_label.h"
#include "display_text.h"
#include "picture_area.h"

#include <QLabel>
#include <QRadioButton>

// Hides all 32 aircraft cells and all 11 option cells, so that a hover can then show just the one
// cell it names.
void Form1::hideAllCells() {
    for (ClickLabel* cell : Label18)
        cell->hide();
    for (ClickLabel* cell : Label21)
        cell->hide();
}

void Form1::applySelectionCaption() {
    Label20->setText(board.selectionCaption);
    Label20->setVisible(board.selectionCaptionVisible);
}

// Each mouse movement over the board can call this, so an unreadable picture is reported only the
// first time its path fails; failedPictures keeps those paths for the window's life. The image the
// store returns is shown even when it is null.
void Form1::PicShow(const QString& name) {
    const PictureStore::Result result = pictures.PicShow(gameFolders->dataFolder(), name);
    Image2->setPicture(result.image);
    if (result.image.isNull() && !failedPictures.contains(result.path)) {
        failedPictures << result.path; // say it once, not at every movement
        showFailure(result.error);
    }
}

// The board logic decides what the hover means. Unchanged leaves every cell as it is; any other
// kind first hides every cell, and HideAll stops there. Otherwise hover.pictureEntry picks the
// picture name and hover.cell indexes Label18 for an aircraft cell or Label21 for an option cell.
void Form1::Image2_MouseMove(int, double x, double y) {
    const BoardHover hover = ::Image2_MouseMove(board, geometry, mission, PList, x, y);
    if (hover.kind == BoardHover::Kind::Unchanged)
        return;
    hideAllCells();
    if (hover.kind == BoardHover::Kind::HideAll)
        return;
    PicShow(PicNames[static_cast<std::size_t>(hover.pictureEntry)]);
    const auto index = static_cast<std::size_t>(hover.cell);
    ClickLabel* cell = hover.kind == BoardHover::Kind::Aircraft ? Label18[index] : Label21[index];
    cell->setText(shownLines(hover.cellText));
    cell->show();
    applySelectionCaption();
}

void Form1::stepOptionRow(int button) {
    // When a group was stepped, its new index is read from `mission` through the group's member
    // pointer and passed to selectOption, which also stores the record byte; the caption and
    // summary are refreshed even when nothing stepped.
    if (const auto group = ::stepOptionRow(board, mission, button)) {
        const OptionGroup& g = optionGroup(*group);
        selectOption(*group, mission.*(g.field));
    }
    applySelectionCaption();
    ShowChoice();
}

void Form1::Image2_MouseUp(int button, double, double) {
    // Button 0 on the board's picture is ignored; any other button steps the current option row.
    if (button != 0)
        stepOptionRow(button);
}

void Form1::Label21_MouseUp(int, int button) {
    stepOptionRow(button);
    // Only the cell of the board's current option row gets the stepped text, whichever cell was
    // released.
    Label21[static_cast<std::size_t>(board.OptionRow)]->setText(shownLines(steppedOptionCellText(board)));
}

void Form1::Label18_MouseDown(int, int button) {
    // Only button 4 shows every aircraft cell at once.
    if (button != 4)
        return;
    for (ClickLabel* cell : Label18)
        cell->show();
}

void Form1::Label18_MouseUp(int index, int button) {
    const AircraftCellRelease release =
        aircraftCellReleased(board, mission, index, button, static_cast<int>(PList.size()));
    if (release.nation)
        PNat[static_cast<std::size_t>(*release.nation)]->setChecked(true);
    if (release.hideAllCells)
        for (ClickLabel* cell : Label18)
            cell->hide();
    applySelectionCaption();
    if (release.recompute)
        ShowChoice();
}

// Only checks the nation's button; the mission choices are not changed here.
void Form1::PNat_Click(int nation) { PNat[static_cast<std::size_t>(nation)]->setChecked(true); }
