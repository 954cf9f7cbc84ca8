// The aircraft page's choice board, aircraft slots and pictures.
#include "main_window.h"

#include "click_label.h"
#include "description_validator.h"
#include "display_text.h"
#include "picture_area.h"
#include "twips.h"
#include "widget_helpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void MainWindow::createAircraftPage() {
    // Centred in the window, as both pages are.
    aircraftPage = new QGroupBox(QStringLiteral("Aircraft"), this);
    // The page is 14985 by 10845 twips inside a 15090 by 11580 area, so the offsets work out to
    // 52.5 and 367.5 twips, leaving equal margins left and right and top and bottom.
    aircraftPage->setGeometry(
        twipsRect((15090 - 14985) / 2.0, (11580 - 10845) / 2.0, 14985, 10845));
    aircraftPage->setAlignment(
        Qt::AlignRight); // the picture covers the left of the page's top edge

    // The board picture is sized in the board's own units. Pointer moves drive the hover display,
    // and releases step the option rows; both pass on the button and the x and y position.
    boardPicture = new PictureArea(QSizeF(BoardWidth, BoardHeight), aircraftPage);
    boardPicture->setGeometry(twipsRect(BoardLeft, BoardTop, BoardWidth, BoardHeight));
    boardPicture->setPicture(builtInBackgroundPicture());
    connect(boardPicture, &PictureArea::mouseMoved, this,
            [this](int button, double x, double y) { onBoardPointerMoved(button, x, y); });
    connect(boardPicture, &PictureArea::mouseReleased, this,
            [this](int button, double x, double y) { onBoardButtonReleased(button, x, y); });

    QFont aircraftFont = font();
    aircraftFont.setPointSizeF(9.75);
    aircraftFont.setBold(true);
    // The 32 aircraft cells are created hidden and without geometry; layOutBoardCells places them
    // later. Each lambda captures its own index i, so the handlers know which cell fired, and i is
    // also the cell's slot in aircraftCells.
    for (int i = 0; i < 32; ++i) {
        auto* cell = new ClickLabel(QString(), aircraftPage);
        cell->setFont(aircraftFont);
        setTextColour(cell, Qt::red);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->hide();
        connect(cell, &ClickLabel::pressed, this,
                [this, i](int b) { onAircraftCellPressed(i, b); });
        connect(cell, &ClickLabel::released, this,
                [this, i](int b) { onAircraftCellReleased(i, b); });
        aircraftCells[static_cast<std::size_t>(i)] = cell;
    }
    // Option cells react only to a release, which steps the selected row; a press on them has no
    // handler.
    for (int k = 0; k < OptionRowCount; ++k) {
        auto* cell = new ClickLabel(QString(), aircraftPage);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->hide();
        connect(cell, &ClickLabel::released, this,
                [this, k](int b) { onOptionCellReleased(k, b); });
        optionCells[static_cast<std::size_t>(k)] = cell;
    }

    nationBox = new QGroupBox(QStringLiteral("Nation"), aircraftPage);
    nationBox->setGeometry(twipsRect(11730, 120, 945, 1035));
    // The frame's line runs through the middle of its caption, so the buttons, from 120 units
    // down, sit inside it.
    nationBox->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 0.5em; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 4px; padding: 0 1px;"
                       " background-color: palette(window); }"));
    // The order of these names sets the nation index. selectNation(n), the index in an aircraft
    // release's nation, and nationButtons all use the same numbering.
    const std::array<QString, 3> nations = {QStringLiteral("German"), QStringLiteral("British"),
                                            QStringLiteral("US")};
    // The three buttons are 285 twips apart (120, 405, 690), and each is 195 twips tall.
    const std::array<int, 3> nationTops = {120, 405, 690};
    for (int n = 0; n < 3; ++n) {
        auto* button = new QRadioButton(nations[static_cast<std::size_t>(n)], nationBox);
        button->setFont(font()); // the frame's style sheet would give it the default font
        // 945 wide in the design, which would run over the frame's right edge: cut to end
        // inside it.
        button->setGeometry(twipsRect(30, nationTops[static_cast<std::size_t>(n)], 900, 195));
        // The clicked signal fires only on user activation, not on setChecked, so code that checks
        // a button never runs selectNation again.
        connect(button, &QRadioButton::clicked, this, [this, n] { selectNation(n); });
        nationButtons[static_cast<std::size_t>(n)] = button;
    }

    selectingLabel = makeLabel(QStringLiteral("Currently selecting"), aircraftPage,
                               twipsRect(11790, 1320, 3015, 285));
    selectionCaptionLabel = makeLabel(QString(), aircraftPage, twipsRect(11760, 1620, 3015, 405));
    QFont captionFont = font();
    captionFont.setPointSize(12);
    captionFont.setBold(true);
    selectionCaptionLabel->setFont(captionFont);

    summaryLabel = makeLabel(QString(), aircraftPage, twipsRect(11760, 2100, 3180, 4230));
    summaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summaryLabel->setWordWrap(true); // a long name continues on the next line rather than being cut
    QFont summaryFont = font();
    summaryFont.setPointSizeF(7.5);
    summaryLabel->setFont(summaryFont);

    // The toggled signal also fires when code calls setChecked. Code that sets the box without
    // wanting onGroundStartToggled to run has to block its signals.
    groundStartCheck = new QCheckBox(QStringLiteral("Groundstart"), aircraftPage);
    groundStartCheck->setGeometry(twipsRect(11760, 6420, 3000, 300));
    connect(groundStartCheck, &QCheckBox::toggled, this, [this] { onGroundStartToggled(); });

    reportCommand = new ClickLabel(QStringLiteral("Mission description"), aircraftPage);
    reportCommand->setGeometry(twipsRect(11760, 6800, 3150, 285));
    reportCommand->setCursor(Qt::PointingHandCursor);
    reportCommand->setToolTip(QStringLiteral("Click to show the results of the last mission"));
    // showLastMissionReport toggles the report: a second click closes a report that is showing.
    connect(reportCommand, &ClickLabel::clicked, this, &MainWindow::showLastMissionReport);

    // Both the length limit and the validator bound what can be typed. The textChanged signal also
    // fires on setText from code.
    descriptionEdit = new QLineEdit(QStringLiteral("New Mission"), aircraftPage);
    descriptionEdit->setGeometry(twipsRect(11760, 7095, 3150, 345));
    descriptionEdit->setMaxLength(DescriptionValidator::MaxLength);
    descriptionEdit->setValidator(new DescriptionValidator(descriptionEdit));
    connect(descriptionEdit, &QLineEdit::textChanged, this, [this] { onDescriptionEdited(); });

    fileNameLabel = new ClickLabel(FileNameCaption, aircraftPage);
    fileNameLabel->setGeometry(twipsRect(11760, 7560, 1395, 315));
    connect(fileNameLabel, &ClickLabel::clicked, this, &MainWindow::hideReport);

    missionFileNameEdit = new QLineEdit(QStringLiteral("MyNewMission"), aircraftPage);
    missionFileNameEdit->setGeometry(twipsRect(11760, 7875, 3150, 345));
    connect(missionFileNameEdit, &QLineEdit::textChanged, this, [this] { onFileNameEdited(); });

    saveCommand = makeCommand(QStringLiteral("Make *.msn mission"), aircraftPage,
                              twipsRect(11760, 8340, 3150, 400), &MainWindow::saveMission);
    removeDefaultsCommand =
        makeCommand(QStringLiteral("Remove default msn files"), aircraftPage,
                    twipsRect(11760, 8850, 3150, 400), &MainWindow::removeDefaultMissionFiles);
    mapPageCommand = makeCommand(QStringLiteral("Target Map Page"), aircraftPage,
                                 twipsRect(11760, 9360, 3150, 400), &MainWindow::showMapPage);
    flyCommand = makeCommand(QStringLiteral("FLY!"), aircraftPage,
                             twipsRect(11760, 9870, 1500, 600), &MainWindow::startGame);
    exitCommand = makeCommand(QStringLiteral("EXIT"), aircraftPage,
                              twipsRect(13410, 9870, 1500, 600), &MainWindow::exitProgram);
    QFont big = font();
    big.setPointSize(12);
    big.setBold(true);
    flyCommand->setFont(big);
    exitCommand->setFont(big);
}

// Places every cell from the board geometry, converting board units to twips. It hides all cells
// and resets their text: aircraft cells get their names, and option cells are cleared and given a
// bold 12 point blue font. Whatever a hover had shown is gone after this.
void MainWindow::layOutBoardCells() {
    for (int i = 0; i < 32; ++i) {
        ClickLabel* cell = aircraftCells[static_cast<std::size_t>(i)];
        const QRectF r = geometry.aircraftCell(i);
        cell->setGeometry(twipsRect(r.left(), r.top(), r.width(), r.height()));
        cell->hide();
        cell->setText(aircraftName(i));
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
}

// Only hides the cells; their text stays, so the next hover can show a cell with its last text
// until it is set again.
void MainWindow::hideAllCells() {
    for (ClickLabel* cell : aircraftCells)
        cell->hide();
    for (ClickLabel* cell : optionCells)
        cell->hide();
}

// The caption's text and visibility come entirely from the board state; call this after anything
// that may change board.selectionCaption.
void MainWindow::applySelectionCaption() {
    selectionCaptionLabel->setText(board.selectionCaption);
    selectionCaptionLabel->setVisible(board.selectionCaptionVisible);
}

// A picture that fails to load still replaces the board picture, with a null image. Its error is
// shown only the first time for each path: failedPictures remembers the path, so moving the
// pointer over the same cell again stays silent.
void MainWindow::showPicture(const QString& name) {
    const PictureStore::Result result = pictures.load(gameFolders->dataFolder(), name);
    boardPicture->setPicture(result.image);
    if (result.image.isNull() && !failedPictures.contains(result.path)) {
        failedPictures << result.path; // say it once, not at every movement
        showFailure(result.error);
    }
}

// The button is ignored; hoverBoard works from the board state and the pointer position alone.
void MainWindow::onBoardPointerMoved(int, double x, double y) {
    applyBoardHover(::hoverBoard(board, geometry, mission, aircraftNames, x, y));
}

// Unchanged leaves the cells and picture as they are. Any other kind first hides every cell.
// HideAll stops there; Aircraft or Option then shows exactly one cell, taken from the matching
// array at hover.cell, after loading the picture named by hover.pictureEntry.
void MainWindow::applyBoardHover(const BoardHover& hover) {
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
    applySelectionCaption();
}

// A group is returned only when stepping changed an option row. In that case the mission field the
// group points to (a pointer to member) is passed to selectOption. The caption, the mission and
// the undo record are refreshed in every case.
void MainWindow::stepOptionRow(int button) {
    if (const auto group = ::stepOptionRow(board, mission, button)) {
        const OptionGroup& g = optionGroup(*group);
        selectOption(*group, mission.*(g.field));
    }
    applySelectionCaption();
    updateMission();
    recordChange();
}

// A release with button 0 changes nothing; any other button steps the current option row.
void MainWindow::onBoardButtonReleased(int button, double, double) {
    if (button != 0)
        stepOptionRow(button);
}

// The released cell's own index is not used: after stepping, the text goes to the cell of
// board.optionRow.
void MainWindow::onOptionCellReleased(int, int button) {
    stepOptionRow(button);
    optionCells[static_cast<std::size_t>(board.optionRow)]->setText(
        shownLines(steppedOptionCellText(board)));
}

// Only button 4 acts on a press, and it reveals every aircraft cell at once. Holding M on the
// keyboard sends the same press.
void MainWindow::onAircraftCellPressed(int, int button) {
    if (button != 4)
        return;
    for (ClickLabel* cell : aircraftCells)
        cell->show();
}

// The release result decides three things: which nation button to check, whether to hide every
// aircraft cell, and whether to recompute the mission. The change is recorded for undo either way,
// and recordChange skips it when nothing differs.
void MainWindow::onAircraftCellReleased(int index, int button) {
    const AircraftCellRelease release =
        aircraftCellReleased(board, mission, index, button, static_cast<int>(aircraftNames.size()));
    if (release.nation)
        nationButtons[static_cast<std::size_t>(*release.nation)]->setChecked(true);
    if (release.hideAllCells)
        for (ClickLabel* cell : aircraftCells)
            cell->hide();
    applySelectionCaption();
    if (release.recompute)
        updateMission();
    recordChange();
}

// Only moves the check mark; setChecked emits no clicked signal, so this does not call itself
// again.
void MainWindow::selectNation(int nation) {
    nationButtons[static_cast<std::size_t>(nation)]->setChecked(true);
}
