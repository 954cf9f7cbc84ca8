// The aircraft page's choice board, aircraft slots and pictures.
#include "form1.h"

#include "click_label.h"
#include "picture_area.h"

#include <QLabel>
#include <QRadioButton>

#include <span>

namespace {
QString shown(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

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

void Form1::PicShow(const QString& name) {
    const PictureStore::Result result = pictures.PicShow(gameFolders->dataFolder(), name);
    Image2->setPicture(result.image);
    if (result.image.isNull() && !failedPictures.contains(result.path)) {
        failedPictures << result.path; // say it once, not at every movement
        showFailure(result.error);
    }
}

void Form1::Image2_MouseMove(int, double x, double y) {
    const BoardHover hover = ::Image2_MouseMove(board, geometry, mission, PList, x, y);
    if (hover.kind == BoardHover::Kind::Unchanged)
        return;
    hideAllCells();
    if (hover.kind == BoardHover::Kind::HideAll)
        return;
    PicShow(PicNames[static_cast<std::size_t>(hover.pictureEntry)]);
    auto& cells = hover.kind == BoardHover::Kind::Aircraft
                      ? std::span<ClickLabel* const>(Label18)
                      : std::span<ClickLabel* const>(Label21);
    ClickLabel* cell = cells[static_cast<std::size_t>(hover.cell)];
    cell->setText(shown(hover.cellText));
    cell->show();
    applySelectionCaption();
}

void Form1::stepOptionRow(int button) {
    if (const auto group = ::stepOptionRow(board, mission, button)) {
        const OptionGroup& g = optionGroup(*group);
        selectOption(*group, mission.*(g.field));
    }
    applySelectionCaption();
    ShowChoice();
}

void Form1::Image2_MouseUp(int button, double, double) {
    if (button != 0)
        stepOptionRow(button);
}

void Form1::Label21_MouseUp(int, int button) {
    stepOptionRow(button);
    Label21[static_cast<std::size_t>(board.OptionRow)]->setText(
        shown(board.selectionCaption + QLatin1Char('\r') + board.valueText));
}

void Form1::Label18_MouseDown(int, int button) {
    if (button != 4)
        return;
    for (ClickLabel* cell : Label18)
        cell->show();
}

void Form1::Label18_MouseUp(int index, int button) {
    switch (button) {
    case 2:
        advanceSlot(board);
        applySelectionCaption();
        return;
    case 1:
        PList_Click(index);
        advanceSlot(board);
        applySelectionCaption();
        break;
    case 4:
        for (ClickLabel* cell : Label18)
            cell->hide();
        break;
    default:
        break;
    }
    ShowChoice();
}

void Form1::PList_Click(int index) {
    const int slot = board.currentSlot;
    if (!assignAircraft(mission, slot, index, static_cast<int>(PList.size())))
        return;
    Label1[static_cast<std::size_t>(slot)] = aircraftName(index);
    Text1_Change(slot);
}

void Form1::Text1_Change(int slot) {
    if (slot != 0)
        return;
    PNat[static_cast<std::size_t>(nationForAircraft(mission.aircraftType[0]))]->setChecked(true);
}

void Form1::PNat_Click(int nation) { PNat[static_cast<std::size_t>(nation)]->setChecked(true); }
