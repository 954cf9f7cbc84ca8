#include "main_window.h"

#include "click_label.h"
#include "default_missions.h"
#include "description_validator.h"
#include "display_text.h"
#include "game_file_error.h"
#include "game_launcher.h"
#include "game_names.h"
#include "game_tables.h"
#include "map_view.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "picture_area.h"
#include "results_report.h"
#include "results_watcher.h"
#include "splash_window.h"
#include "twips.h"
#include "widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

MainWindow::MainWindow(const QString& gameFolder)
    : gameFolders(std::make_unique<GameFolders>(gameFolder)) {
    setWindowTitle(QStringLiteral("QEX") + QString(85, QLatin1Char(' ')) +
                   QStringLiteral("Qex Sortie Maker"));
    setFixedSize(twips(15090), twips(11580));
    // Arial 8.25 pt; Liberation Sans stands in for it on Linux.
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    createAircraftPage();
    createMapPage();
    mapPage->hide();
    createOpenCommands();
    createKeyboardAccess();
    createHistory();
}

// The boxes report a last edit when their window goes away; it must not reach a half-destroyed
// window.
MainWindow::~MainWindow() {
    for (QLineEdit* box : {descriptionEdit, missionFileNameEdit})
        disconnect(box, nullptr, this, nullptr);
}

// A command label with its border, calling `handler` when clicked.
ClickLabel* MainWindow::makeCommand(const QString& text, QWidget* parent, QRect geometry,
                                    void (MainWindow::*handler)()) {
    auto* label = new ClickLabel(text, parent);
    label->setGeometry(geometry);
    label->makeCommand();
    connect(label, &ClickLabel::clicked, this, handler);
    return label;
}

// ---------------------------------------------------------------------------------------------
// Start-up

void MainWindow::start() {
    hide();
    // The splash window is shown from here until the map and its targets are drawn.
    if (!splashWindow)
        splashWindow = std::make_unique<SplashWindow>();
    splashWindow->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        readGameAndDrawMap();
    } catch (...) {
        splashWindow->hide();
        throw;
    }
    splashWindow->hide();

    const GameFolders& folders = *gameFolders;
    pictureNames = readPictureIndex(folders);
    layOutBoardCells();
    showMapPage();
    showAircraftPage();
    weaponNames = readWeaponNames(folders, QStringLiteral("weapons.str"));

    updateMission();
    recorded = snapshot();
    nationButtons[0]->setFocus(); // where the window has always opened with the focus
    setWindowState(Qt::WindowNoState);
    show();

    if (!QFileInfo(folders.savedataFolder()).isDir())
        throw GameFileError(folders.savedataFolder(), QStringLiteral("folder not found"),
                            {folders.gameFolder()});
    startResultsLoop();
}

// The start-up steps behind the splash window: names, targets, airfields, the map.
void MainWindow::readGameAndDrawMap() {
    const GameFolders& folders = *gameFolders;

    GameTables tables = loadGameTables(folders);
    aircraftNames = std::move(tables.aircraftNames);
    targetTable = std::move(tables.targets);
    targetNamesByRecord = std::move(tables.targetNames);
    airfieldTable = std::move(tables.airfields);
    targetGrid = TargetGrid(targetTable);
    airfieldFlags = airfieldMask(targetTable, airfieldTable);

    // The nation of the default aircraft, and the default target and home base.
    nationButtons[static_cast<std::size_t>(nationForAircraft(mission.aircraftType[0]))]->setChecked(
        true);
    pickedNameLabels[0]->setText(targetNamesByRecord.value(mission.targetIndex));
    pickedNameLabels[1]->setText(targetNamesByRecord.value(mission.homeBaseIndex));

    geometry = BoardGeometry::fromSize(BoardWidth, BoardHeight);

    showWorldMap();
    drawTargets();
}

QString MainWindow::aircraftName(int index) const {
    return aircraftNames.value(index);
}

// ---------------------------------------------------------------------------------------------
// Record and summary

void MainWindow::updateMission() {
    missionRecord = encodeMission(mission);
    SummaryNames names;
    for (std::size_t slot = 0; slot < names.aircraft.size(); ++slot)
        names.aircraft[slot] = aircraftName(mission.aircraftType[slot]);
    names.target = pickedNameLabels[0]->text();
    names.homeBase = pickedNameLabels[1]->text();
    summaryText = missionSummary(mission, names);
    summaryLabel->setText(shownLines(summaryText));
    const std::array<QString, 32> captions = aircraftCellCaptions(mission, aircraftNames);
    for (std::size_t i = 0; i < captions.size(); ++i)
        aircraftCells[i]->setText(shownLines(captions[i]));
    updateAccessibleNames();
}

void MainWindow::selectOption(OptionGroupId group, int index) {
    const OptionGroup& g = optionGroup(group);
    mission.*(g.field) = index;
    missionRecord.set(g.recordByte, static_cast<std::uint8_t>(index));
}

void MainWindow::onGroundStartToggled() {
    mission.groundStart = groundStartCheck->isChecked();
    updateMission();
    recordChange();
}

void MainWindow::onDescriptionEdited() {
    mission.description = descriptionEdit->text();
    updateMission();
    recordChange(ChoiceEdit::Description);
}

void MainWindow::onFileNameEdited() {
    mission.fileName = missionFileNameEdit->text();
    recordChange(ChoiceEdit::FileName);
}

void MainWindow::saveMission() {
    const SaveResult result =
        saveMissionFile(gameFolders->savedataFolder(), mission, missionRecord);
    if (!result.ok) {
        showFailure(result.error);
        return;
    }
    rememberMission(result.path);
    // The command keeps its caption; the confirmation waits in its tooltip.
    setCommandTip(saveCommand,
                  QStringLiteral("Saved %1").arg(QDir::toNativeSeparators(result.path)));
}

// ---------------------------------------------------------------------------------------------
// Pages, launch, exit

void MainWindow::showMapPage() {
    aircraftPage->hide();
    mapPage->show();
    mapPage->repaint();
    if (isVisible())         // not during start-up, which leaves the focus where it always was
        mapView->setFocus(); // the zoom and pan keys work at once
}

void MainWindow::showAircraftPage() {
    mapPage->hide();
    aircraftPage->show();
    aircraftPage->repaint();
}

void MainWindow::startGame() {
    qint64 processId = 0;
    const QString problem = launchGame(gameFolders->gameFolder(), &processId);
    if (!problem.isEmpty())
        showFailure(problem);
    else if (resultsWatcher)
        resultsWatcher->watchGame(processId); // its results are read when it ends
}

void MainWindow::exitProgram() {
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::showFailure(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Qex Sortie Maker"), message,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    emit failureShown(message);
}

// ---------------------------------------------------------------------------------------------
// Last mission report and default missions

void MainWindow::showLastMissionReport() {
    const ResultsReport result = readResultsReport(*gameFolders);
    if (!result.exists)
        return;
    if (!result.error.isEmpty()) {
        showFailure(result.error);
        return;
    }
    showReport(result.text);
}

void MainWindow::showReport(const QString& text) {
    showPicture(pictureNames[0]);
    hideAllCells();
    reportText = text;
    // The report needs more room than the file name's label: it is laid over the picture until
    // it is clicked away. Only properties that hideReport puts back are changed here.
    fileNameLabel->setText(shownLines(reportText));
    fileNameLabel->setGeometry(
        boardPicture->geometry().adjusted(twips(1500), twips(1200), -twips(1500), -twips(3000)));
    fileNameLabel->setAlignment(Qt::AlignCenter);
    fileNameLabel->setWordWrap(true);
    QFont reportFont = font();
    reportFont.setPointSize(11);
    reportFont.setBold(true);
    fileNameLabel->setFont(reportFont);
    QPalette panel = fileNameLabel->palette();
    panel.setColor(QPalette::Window, QColor(0, 0, 0, 170));
    panel.setColor(QPalette::WindowText, Qt::white);
    fileNameLabel->setPalette(panel);
    fileNameLabel->setAutoFillBackground(true);
    fileNameLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    fileNameLabel->setLineWidth(2);
    fileNameLabel->setMargin(12);
    fileNameLabel->setToolTip(QStringLiteral("Click to close"));
    fileNameLabel->raise();
    fileNameLabel->show();
    showLogbookLink();
}

// Puts the file name's label back exactly as it was made.
void MainWindow::hideReport() {
    if (reportText.isEmpty() || fileNameLabel->text() == FileNameCaption)
        return;
    fileNameLabel->setFont(QFont());       // the window's font again
    fileNameLabel->setPalette(QPalette()); // and its colours
    fileNameLabel->setAutoFillBackground(false);
    fileNameLabel->setFrameStyle(QFrame::NoFrame);
    fileNameLabel->setLineWidth(1);
    fileNameLabel->setMargin(0);
    fileNameLabel->setWordWrap(false);
    fileNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fileNameLabel->setToolTip(QString());
    fileNameLabel->setGeometry(twipsRect(11760, 7560, 1395, 315));
    fileNameLabel->setText(FileNameCaption);
    if (logbookLink)
        logbookLink->hide();
}

void MainWindow::removeDefaultMissionFiles() {
    const RemovalResult result = removeDefaultMissions(gameFolders->savedataFolder());
    if (!result.error.isEmpty())
        showFailure(result.error);
}
