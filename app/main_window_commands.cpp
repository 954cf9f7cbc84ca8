// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that reach outside the window: saving and opening mission files, the game, the
// last mission's report and the default missions.
#include "main_window.h"

#include "aircraft_page.h"
#include "briefing_dialog.h"
#include "default_missions.h"
#include "game_file_error.h"
#include "game_launcher.h"
#include "map_page.h"
#include "mission_file.h"
#include "mission_writer.h"
#include "results_controller.h"
#include "results_report.h"
#include "terrain_view.h"
#include "user_settings_controller.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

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

void MainWindow::saveMission() {
    const QString savedata = gameFolders.savedataFolder();
    const QString path = missionFilePath(savedata, mission.choices().fileName);
    if (GameFolders::isFile(path) && !sameFile(path, mission.filePath()) &&
        !confirm(tr("The mission file %1 already exists and is not the mission you are working "
                    "on. Replace it?")
                     .arg(QDir::toNativeSeparators(path))))
        return;
    MissionRecord record = mission.record();
    const SaveResult result =
        saveMissionFile(savedata, mission.choices(), record, mission.targetCount());
    if (!result.ok) {
        showFailure(result.error);
        return;
    }
    mission.markSaved(result.path);
    userSettings->rememberFile(result.path);
    results->rememberMission();
    aircraftPage->showSaved(result.path);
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
    qint64 processId = 0;
    const QDateTime launched = QDateTime::currentDateTimeUtc(); // before the game can write
    const QString problem = launchGame(gameFolders.gameFolder(), &processId);
    if (!problem.isEmpty())
        showFailure(problem);
    else
        results->watchGame(processId, launched);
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
    const ResultsReport result = readResultsReport(gameFolders);
    if (!result.exists)
        return;
    if (!result.error.isEmpty()) {
        showFailure(result.error);
        return;
    }
    aircraftPage->showReport(result.text);
}

// The report of a flight that arrived goes where reports show, on the aircraft page; while the
// map page shows, it is shown over it as well, in a box that does not hold up the work.
void MainWindow::showArrivedReport(const QString& text) {
    aircraftPage->showReport(text);
    if (!mapPage->isVisible())
        return;
    auto* box = findChild<QMessageBox*>(QStringLiteral("arrivedReport"));
    if (!box) {
        box = new QMessageBox(QMessageBox::Information, QStringLiteral("Qex Sortie Maker"), {},
                              QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("arrivedReport"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
    }
    box->setText(QString(text).replace(u'\r', u'\n'));
    box->show();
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
    for (const MissionWarning& warning : mission.warnings())
        card.warnings << warning.text;
    try {
        card.terrain = std::make_shared<const TerrainColours>(loadTerrainColours(gameFolders));
    } catch (const GameFileError& error) {
        card.warnings << tr("The map shows no terrain: %1").arg(error.message());
    }
    auto* dialog = new BriefingDialog(std::move(card), this);
    dialog->open();
}
