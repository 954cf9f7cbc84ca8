// Opening mission files: Ctrl+O, a dropped file, a file named on the command line, and Ctrl+S.
#include "main_window.h"

#include "mission_file.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace {
// The one local mission file a drag carries, or an empty text.
QString draggedMissionFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return {};
    const QString path = data->urls()[0].toLocalFile();
    return path.endsWith(QLatin1String(".msn"), Qt::CaseInsensitive) ? path : QString();
}
} // namespace

void MainWindow::createOpenCommands() {
    setAcceptDrops(true);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this,
            &MainWindow::chooseMissionFile);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &MainWindow::saveMission);
    confirmOpening = [this](const QString& message) {
        return QMessageBox::question(this, QStringLiteral("Qex Sortie Maker"), message,
                                     QMessageBox::Open | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Open;
    };
}

void MainWindow::chooseMissionFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open a mission"), gameFolders->savedataFolder(),
        QStringLiteral("Mission files (*.msn *.MSN)"));
    if (!path.isEmpty())
        openMissionFile(path);
}

bool MainWindow::openMissionFile(const QString& path) {
    const MissionFileReading reading = readMissionFile(path, static_cast<int>(targetTable.size()));
    switch (openDecision(reading)) {
    case OpenDecision::Refuse:
        showFailure(openMessage(reading));
        return false;
    case OpenDecision::ConfirmChecksum:
        if (!confirmOpening(openMessage(reading)))
            return false;
        break;
    case OpenDecision::Open:
        break;
    }
    applyOpenedChoices(reading.decoded.choices);
    rememberMission(path);
    return true;
}

// Every control as if the user had made these choices. The boxes' change handlers would each
// rebuild the record from half-set choices, so they are held back and the record is rebuilt
// once at the end.
void MainWindow::applyOpenedChoices(const MissionChoices& choices) {
    mission = choices;
    nationButtons[static_cast<std::size_t>(nationForAircraft(mission.aircraftType[0]))]->setChecked(
        true);
    const SummaryNames names = openedMissionNames(mission, aircraftNames, targetNamesByRecord);
    pickedNameLabels[0]->setText(names.target);
    pickedNameLabels[1]->setText(names.homeBase);
    {
        const QSignalBlocker groundStart(groundStartCheck);
        const QSignalBlocker description(descriptionEdit);
        const QSignalBlocker fileName(missionFileNameEdit);
        groundStartCheck->setChecked(mission.groundStart);
        descriptionEdit->setText(mission.description);
        missionFileNameEdit->setText(mission.fileName);
    }
    hideAllCells();
    updateMission();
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
