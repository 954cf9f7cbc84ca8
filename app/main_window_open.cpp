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

namespace {
// The one local mission file a drag carries, or an empty text.
QString draggedMissionFile(const QMimeData* data) {
    // Only a drag of exactly one local file whose name ends in .msn, in any letter case, is taken.
    // Anything else gives an empty text, which both drag handlers treat as a refusal.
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
    // This returns true only when the user answers Open. Cancel is the default button, so Return
    // or Escape declines.
    confirmOpening = [this](const QString& message) {
        return QMessageBox::question(this, QStringLiteral("Qex Sortie Maker"), message,
                                     QMessageBox::Open | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Open;
    };
}

void MainWindow::chooseMissionFile() {
    // Both the .msn and .MSN patterns are listed so the filter matches either case where file
    // names are case-sensitive.
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open a mission"), gameFolders->savedataFolder(),
        QStringLiteral("Mission files (*.msn *.MSN)"));
    if (!path.isEmpty())
        openMissionFile(path);
}

bool MainWindow::openMissionFile(const QString& path) {
    const MissionFileReading reading = readMissionFile(path, static_cast<int>(targetTable.size()));
    // openDecision turns the reading into one of three outcomes: refuse with a message, ask the
    // user first, or open.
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
    // The choices and their names replace the window's state, and rememberMission makes this path
    // the mission that the next results are logged against.
    const MissionChoices& opened = reading.decoded.choices;
    const SummaryNames names = openedMissionNames(opened, aircraftNames, targetNamesByRecord);
    applySnapshot({opened, names.target, names.homeBase});
    recordChange(); // an opened mission is one undo step
    rememberMission(path);
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting only valid drags makes any other drag show as refused, so it never reaches
    // dropEvent.
    if (!draggedMissionFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = draggedMissionFile(event->mimeData());
    if (path.isEmpty())
        return;
    // The drop is accepted before the file is read, whether or not opening then succeeds.
    event->acceptProposedAction();
    openMissionFile(path);
}
