// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "accessible_board.h"
#include "aircraft_page.h"
#include "announcer.h"
#include "context_menu_keys.h"
#include "focus_frame_style.h"
#include "game_data.h"
#include "game_file_error.h"
#include "game_names.h"
#include "game_tables.h"
#include "map_page.h"
#include "mission_announcements.h"
#include "phase_timer.h"
#include "picture_index.h"
#include "random_mission_panel.h"
#include "results_controller.h"
#include "splash_window.h"
#include "theatre_tool.h"
#include "twips.h"
#include "user_settings_controller.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QUndoStack>

namespace {
// The program's name, far to the right of the window's own: not translated.
const QString WindowTitle =
    QStringLiteral("QEX%1Qex Sortie Maker").arg(QString(85, QLatin1Char(' ')));
} // namespace

MainWindow::MainWindow(const QString& gameFolder, UserSettings settings) : gameFolders(gameFolder) {
    installAccessibleInterfaces();
    FocusFrameStyle::install();
    setWindowTitle(WindowTitle);
    setFixedSize(twips(15090), twips(11580));
    // Arial 8.25 pt; Liberation Sans stands in for it on Linux.
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    setAcceptDrops(true);
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, QStringLiteral("Qex Sortie Maker"), question,
                                     QMessageBox::Yes | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Yes;
    };
    askText = [this](const QString& question, const QString& suggestion) {
        return QInputDialog::getText(this, QStringLiteral("Qex Sortie Maker"), question,
                                     QLineEdit::Normal, suggestion)
            .trimmed();
    };
    const UserSettings theatreSettings = settings; // a copy shares the told problem
    userSettings =
        new UserSettingsController(mission, std::move(settings), {confirm, askText}, this);
    connect(userSettings, &UserSettingsController::failure, this, &MainWindow::showFailure);
    connect(userSettings, &UserSettingsController::openMissionRequested, this,
            &MainWindow::openMissionFile);
    new ContextMenuKeys(this,
                        [this](const QPoint& at) { userSettings->showSettingsMenu(at, true); });
    createPages();
    mapPage->theatreTool()->useSettings(theatreSettings);
    results = new ResultsController(gameFolders, mission, this);
    connect(results, &ResultsController::newReport, this, &MainWindow::showArrivedReport);
    connect(results, &ResultsController::failure, this, &MainWindow::showFailure);
    connect(results, &ResultsController::openMissionRequested, this, &MainWindow::openMissionFile);
    connect(&mission, &MissionDocument::fileStateChanged, this, &MainWindow::showFileState);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::addCommand(const QString& text, const QKeySequence& keys,
                                void (MainWindow::*handler)(), const QString& tip) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    if (!tip.isEmpty())
        action->setToolTip(tip);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
}

// The commands, each shown on one page and active while that page shows; the window-wide
// ones (open, save, undo, redo, logbook) on both.
void MainWindow::createPages() {
    const AircraftPageCommands aircraftCommands = {
        addCommand(tr("Mission description"), QKeySequence(Qt::ALT | Qt::Key_D),
                   &MainWindow::showLastMissionReport,
                   tr("Click to show the results of the last mission")),
        addCommand(tr("Make *.msn mission"), QKeySequence(Qt::ALT | Qt::Key_M),
                   &MainWindow::saveMission),
        addCommand(tr("Remove default msn files"), QKeySequence(Qt::ALT | Qt::Key_R),
                   &MainWindow::removeDefaultMissionFiles),
        addCommand(tr("Target Map Page"), QKeySequence(Qt::ALT | Qt::Key_T),
                   &MainWindow::showMapPage),
        addCommand(tr("FLY!"), QKeySequence(Qt::ALT | Qt::Key_F), &MainWindow::startGame),
        addCommand(tr("EXIT"), QKeySequence(Qt::ALT | Qt::Key_X), &MainWindow::exitProgram),
        new QAction(tr("Random mission"), this),
    };
    aircraftCommands.random->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    aircraftCommands.random->setToolTip(
        tr("Fills every choice that is not locked with a random one; the seed below makes it "
           "again"));
    addAction(aircraftCommands.random);
    aircraftPageActions = {
        aircraftCommands.report,  aircraftCommands.save, aircraftCommands.removeDefaults,
        aircraftCommands.mapPage, aircraftCommands.fly,  aircraftCommands.exit,
        aircraftCommands.random};
    auto* newMap = new QAction(tr("Make a new map"), this);
    newMap->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    addAction(newMap);
    auto* find = new QAction(tr("Find a target"), this);
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    const MapPageCommands mapCommands = {
        newMap,
        addCommand(tr("Aircraft Page"), QKeySequence(Qt::ALT | Qt::Key_A),
                   &MainWindow::showAircraftPage),
        find,
        addCommand(tr("Briefing card"), QKeySequence::Print, &MainWindow::showBriefingCard,
                   tr("The mission on one page: print it, or save it as PDF or PNG")),
    };
    mapPageActions = {mapCommands.newMap, mapCommands.aircraftPage, mapCommands.find};

    addCommand(tr("Open a mission"), QKeySequence::Open, &MainWindow::chooseMissionFile);
    addCommand(tr("Save the mission"), QKeySequence::Save, &MainWindow::saveMission);
    aircraftPageActions.push_back(userSettings->savePresetCommand());
    addCommand(tr("Logbook"), QKeySequence(Qt::CTRL | Qt::Key_L), &MainWindow::showLogbook);
    addCommand(tr("Quit"), QKeySequence::Quit, &MainWindow::exitProgram); // as EXIT
    userSettings->addMenuCommand(addCommand(tr("Change the game folder..."),
                                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
                                            &MainWindow::changeGameFolder));
    userSettings->addMenuCommand(
        addCommand(tr("About Sortie Maker"), QKeySequence::HelpContents, &MainWindow::showAbout));
    QAction* undo = mission.undoStack()->createUndoAction(this);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = mission.undoStack()->createRedoAction(this);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addActions({undo, redo});
    // Esc closes the last mission's report wherever the focus is, on either page; it takes the
    // key only while a report shows.
    closeReportCommand = new QAction(tr("Close the report"), this);
    closeReportCommand->setShortcut(QKeySequence(Qt::Key_Escape));
    closeReportCommand->setEnabled(false);
    connect(closeReportCommand, &QAction::triggered, this, &MainWindow::closeReport);
    addAction(closeReportCommand);

    aircraftPage = new AircraftPage(mission, gameFolders, aircraftCommands, this);
    mapPage = new MapPage(mission, gameFolders, mapCommands, this);
    connect(newMap, &QAction::triggered, mapPage, &MapPage::rebuildWorldMap);
    mapPage->hide();
    connect(aircraftPage, &AircraftPage::failure, this, &MainWindow::showFailure);
    announcements = new MissionAnnouncements(mission, *new Announcer(this), this);
    const auto toAnnouncements = [this](const QString& text) {
        announcements->announceChange(text);
    };
    connect(aircraftPage, &AircraftPage::announcement, this, toAnnouncements);
    connect(mapPage, &MapPage::announcement, this, toAnnouncements);
    connect(aircraftPage->findChild<RandomMissionPanel*>(), &RandomMissionPanel::announcement, this,
            toAnnouncements);
    connect(userSettings, &UserSettingsController::announcement, this, toAnnouncements);
    connect(aircraftPage, &AircraftPage::logbookRequested, this, &MainWindow::showLogbook);
    connect(mapPage, &MapPage::failure, this, &MainWindow::showFailure);
    TheatreTool* theatre = mapPage->theatreTool();
    for (QAction* action : {theatre->openAction(), theatre->showSidesAction()}) {
        addAction(action);
        mapPageActions.push_back(action);
    }
    connect(theatre, &TheatreTool::sidesChanged, this, [this, theatre] {
        CheckTables tables = mission.tables();
        tables.targetSides = targetSides(theatre->theatre(), mapPage->targets());
        mission.setCheckTables(std::move(tables));
        aircraftPage->showWarnings();
    });

    std::vector<QWidget*> order = aircraftPage->tabOrder();
    const std::vector<QWidget*> mapOrder = mapPage->tabOrder();
    order.insert(order.end(), mapOrder.begin(), mapOrder.end());
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QAction* action : mapPageActions)
        action->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void MainWindow::start(PhaseTimer* phases) {
    PhaseTimer unmeasured;
    PhaseTimer& phase = phases ? *phases : unmeasured;
    hide();
    // The splash window is shown from here until the map and its targets are drawn. Start-up
    // does not wait for it to be painted: with the map at hand it is hidden again within
    // milliseconds; a map build has it drawn before it starts.
    if (!splashWindow)
        splashWindow = std::make_unique<SplashWindow>();
    splashWindow->show();
    phase.mark("splash shown");
    try {
        readGameAndDrawMap(phase);
    } catch (...) {
        splashWindow->hide();
        throw;
    }
    splashWindow->hide();

    aircraftPage->setPictureNames(readPictureIndex(gameFolders));
    showMapPage();
    showAircraftPage();
    weaponNames = readWeaponNames(gameFolders, QStringLiteral("weapons.str"));
    phase.mark("pages laid out");

    aircraftPage->firstControl()->setFocus();
    setWindowState(Qt::WindowNoState);
    show();
    phase.mark("main window shown");

    if (!QFileInfo(gameFolders.savedataFolder()).isDir())
        throw GameFileError(gameFolders.savedataFolder(), tr("folder not found"),
                            {gameFolders.gameFolder()});
    results->start();
}

// Once the window is on the screen, the results that arrived while the builder was closed go
// into the logbook: opening it waits until the user sees the window.
void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted) {
        painted = true;
        QTimer::singleShot(0, results, &ResultsController::recordUnseenResults);
    }
}

// The start-up steps behind the splash window: names, targets, airfields, the map.
void MainWindow::readGameAndDrawMap(PhaseTimer& phases) {
    GameTables tables = loadGameTables(gameFolders);
    phases.mark("game files read");
    mapPage->setGame(tables);
    mapPage->theatreTool()->load();
    mission.setCheckTables(checkTables(tables, mapPage->theatreTool()->theatre()));
    mission.startGame(std::move(tables.aircraftNames), std::move(tables.targetNames));
    mapPage->showWorldMap(splashWindow.get());
    phases.mark("map loaded, targets drawn");
}

// ---------------------------------------------------------------------------------------------
// Pages

void MainWindow::showMapPage() {
    showPage(mapPage);
}

void MainWindow::showAircraftPage() {
    showPage(aircraftPage);
}

// Shows one page and hides the other; only the shown page's commands act, and the keyboard
// focus moves into it (not during start-up, which leaves the focus where it always was).
void MainWindow::showPage(QWidget* page) {
    const bool map = page == mapPage;
    if (map) {
        aircraftPage->hide();
    } else {
        mapPage->leave();
        mapPage->hide();
    }
    // Before the page shows, so that its command buttons are never drawn disabled.
    for (QAction* action : aircraftPageActions)
        action->setEnabled(!map);
    for (QAction* action : mapPageActions)
        action->setEnabled(map);
    page->show();
    page->repaint();
    if (isVisible())
        (map ? mapPage->firstControl() : aircraftPage->firstControl())->setFocus();
}

// Once a mission file has been opened, the title names the file and marks unsaved changes.
void MainWindow::showFileState() {
    if (!mission.hasOpenedFile())
        return;
    //: The window's title, then the mission file's name; [*] marks unsaved changes.
    setWindowTitle(tr("%1 - %2[*]").arg(WindowTitle, QFileInfo(mission.filePath()).fileName()));
    setWindowModified(mission.isModified());
}

void MainWindow::showFailure(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Qex Sortie Maker"), message,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    emit failureShown(message);
}

// A right click on an empty area of the aircraft page: the presets and recent missions.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!aircraftPage->isVisible()) {
        event->ignore();
        return;
    }
    userSettings->showSettingsMenu(event->globalPos());
}

QWidget* MainWindow::logbookView() const {
    return results->logbookWindow();
}

QString MainWindow::logbookPath() const {
    return results->logbookPath();
}

void MainWindow::showLogbook() {
    results->showLogbook();
}
