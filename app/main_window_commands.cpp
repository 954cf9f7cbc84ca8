// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that reach outside the window: saving and opening mission files, the game, the
// last mission's report and the default missions.
#include "main_window.h"

#include "aircraft_page.h"
#include "briefing_dialog.h"
#include "command_button.h"
#include "default_missions.h"
#include "display_text.h"
#include "game_file_error.h"
#include "map_page.h"
#include "mission_announcements.h"
#include "mission_file.h"
#include "mission_writer.h"
#include "report_look.h"
#include "results_controller.h"
#include "results_report.h"
#include "terrain_view.h"
#include "twips.h"
#include "user_settings_controller.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>

namespace {
// The one local mission file a drag carries, or an empty text.
QString draggedMissionFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return {};
    const QString path = data->urls()[0].toLocalFile();
    return path.endsWith(QLatin1String(".msn"), Qt::CaseInsensitive) ? path : QString();
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
} // namespace

// A mission made in this window replaces the file the user named without a question. Only a
// mission opened from a file (Ctrl+O, a drop, the command line) asks before it replaces another
// file of that name in Savedata, which the user may never have meant to touch.
void MainWindow::saveMission() {
    const QString savedata = gameFolders.savedataFolder();
    const QString path = missionFilePath(savedata, mission.choices().fileName);
    if (mission.hasOpenedFile() && GameFolders::isFile(path) &&
        !sameFile(path, mission.filePath()) &&
        !confirm(tr("The mission file %1 already exists and is not the mission you are working "
                    "on. Replace it?")
                     .arg(QDir::toNativeSeparators(path)))) {
        aircraftPage->showNotSaved(tr("The mission was not saved: %1 was left as it was.")
                                       .arg(QDir::toNativeSeparators(path)),
                                   true);
        return;
    }
    MissionRecord record = mission.record();
    const SaveResult result =
        saveMissionFile(savedata, mission.choices(), record, mission.targetCount());
    if (!result.ok) {
        // The message box says it (screen readers read it as an alert); the save command no
        // longer tells of an earlier save.
        aircraftPage->showNotSaved(result.error, false);
        showFailure(result.error);
        return;
    }
    mission.markSaved(result.path);
    userSettings->rememberFile(result.path);
    results->rememberMission();
    {
        const QSignalBlocker quiet(aircraftPage); // the save is announced with its warnings
        aircraftPage->showSaved(result.path);
    }
    const auto* command = aircraftPage->findChild<CommandButton*>(QStringLiteral("saveCommand"));
    announcements->announceSaved(command->action()->toolTip());
}

void MainWindow::chooseMissionFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open a mission"), gameFolders.savedataFolder(),
                                     tr("Mission files (*.msn *.MSN)"));
    if (!path.isEmpty())
        openMissionFile(path);
}

bool MainWindow::openMissionFile(const QString& path) {
    const MissionFileReading reading = readMissionFile(path, mission.targetCount());
    switch (openDecision(reading)) {
    case OpenDecision::Refuse:
        showFailure(openMessage(reading));
        return false;
    case OpenDecision::ConfirmChecksum:
        if (!confirm(openMessage(reading)))
            return false;
        break;
    case OpenDecision::Open:
        break;
    }
    mission.open(reading.decoded.choices, path);
    userSettings->rememberFile(path);
    results->rememberMission();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!draggedMissionFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = draggedMissionFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openMissionFile(path);
}

void MainWindow::startGame() {
    const QString problem = results->launchGame(); // noted in the logbook, then started
    if (!problem.isEmpty())
        showFailure(problem);
}

void MainWindow::exitProgram() {
    QCoreApplication::exit(0);
}

void MainWindow::changeGameFolder() {
    if (!chooseGameFolder)
        return;
    const QString chosen = chooseGameFolder(gameFolders.gameFolder());
    if (chosen.isEmpty() || QDir(chosen) == QDir(gameFolders.gameFolder()))
        return;
    changedGameFolder = chosen;
    QCoreApplication::exit(0);
}

void MainWindow::showAbout() {
    QMessageBox::about(
        this, tr("About Sortie Maker"),
        tr("<p><b>Sortie Maker %1</b></p><p>A mission builder for the WWII combat flight "
           "simulator whose program is eaw.exe.</p><p>Free software under the GNU General "
           "Public License, version 3 or later.</p><p><a href=\"%2\">%2</a></p>")
            .arg(QStringLiteral(SORTIE_VERSION), QStringLiteral(SORTIE_HOMEPAGE)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::showLastMissionReport() {
    if (aircraftPage->isReportShown()) {
        closeReport();
        return;
    }
    const ResultsReport result = readResultsReport(gameFolders);
    if (!result.exists)
        return;
    if (!result.error.isEmpty()) {
        showFailure(result.error);
        return;
    }
    aircraftPage->showReport(result.text);
    closeReportCommand->setEnabled(true);
}

// The report of a flight that arrived goes where reports show, on the aircraft page; while the
// map page shows, it is laid over the map as well, in its upper right corner. Neither takes the
// keyboard focus: the user types on where he was; the aircraft page announces it.
void MainWindow::showArrivedReport(const QString& text) {
    aircraftPage->showReport(text);
    closeReportCommand->setEnabled(true);
    if (!mapPage->isVisible())
        return;
    if (!mapReport) {
        mapReport = new QLabel(mapPage);
        mapReport->setObjectName(QStringLiteral("mapReport"));
        applyReportLook(mapReport);
        mapReport->setAccessibleDescription(tr("Esc closes the report"));
    }
    mapReport->setText(shownLines(text));
    const auto* view = mapPage->findChild<QWidget*>(QStringLiteral("mapView"));
    const QRect map = view ? view->geometry() : mapPage->rect();
    const int width = twips(8580);
    const int margin = twips(300);
    mapReport->setGeometry(map.right() + 1 - margin - width, map.top() + margin, width,
                           mapReport->heightForWidth(width));
    mapReport->raise();
    mapReport->show();
}

void MainWindow::closeReport() {
    aircraftPage->hideReport();
    if (mapReport)
        mapReport->hide();
    closeReportCommand->setEnabled(false);
}

void MainWindow::removeDefaultMissionFiles() {
    const RemovalResult result = removeDefaultMissions(gameFolders.savedataFolder());
    if (!result.error.isEmpty())
        showFailure(result.error);
}

void MainWindow::showBriefingCard() {
    BriefingCard card;
    card.choices = mission.choices();
    card.aircraftNames = mission.aircraftNames();
    if (!mission.filePath().isEmpty()) {
        card.fileName = QFileInfo(mission.filePath()).fileName();
        card.fileDate = QFileInfo(mission.filePath()).lastModified();
    }
    card.targets = &mapPage->targets();
    card.airfields = &mapPage->airfields();
    // The card lists every warning, service years too, as the command line's card does.
    for (const MissionWarning& warning : missionWarnings(mission.choices(), mission.tables()))
        card.warnings << warning.text;
    try {
        card.terrain = std::make_shared<const TerrainColours>(loadTerrainColours(gameFolders));
    } catch (const GameFileError& error) {
        card.warnings << tr("The map shows no terrain: %1").arg(error.message());
    }
    auto* dialog = new BriefingDialog(std::move(card), userSettings->sharedSettings(), this);
    dialog->open();
}
