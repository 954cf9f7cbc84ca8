// The window without a mouse: the board's focus cell and keys, the commands' shortcuts, the tab
// order, and the names screen readers announce.
#include "main_window.h"

#include "click_label.h"
#include "display_text.h"
#include "map_view.h"
#include "picture_area.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

namespace {

// The shortcut of a command label, active while the label is shown, and named in its tooltip.
void addShortcut(ClickLabel* command, const QKeySequence& keys, QObject* receiver,
                 const std::function<void()>& action) {
    // The shortcut is a child of the label, so setCommandTip finds it with findChild and can name
    // its keys.
    auto* shortcut = new QShortcut(keys, command);
    QObject::connect(shortcut, &QShortcut::activated, receiver, action);
    // A label with no tooltip of its own gets its text as the tip, followed by the key.
    command->setAccessibleName(command->text());
    MainWindow::setCommandTip(command,
                              command->toolTip().isEmpty() ? command->text() : command->toolTip());
}

} // namespace

// Appends the key of the first child shortcut in the platform's own spelling. For example, "Make
// *.msn mission" with Alt+M becomes "Make *.msn mission (Alt+M)". The same text also serves as the
// accessible description. Without a child shortcut the tip is used unchanged.
void MainWindow::setCommandTip(ClickLabel* command, const QString& tip) {
    QString text = tip;
    if (const auto* shortcut = command->findChild<QShortcut*>())
        text += QStringLiteral(" (") + shortcut->key().toString(QKeySequence::NativeText) +
                QLatin1Char(')');
    command->setToolTip(text);
    command->setAccessibleDescription(text);
}

// Uses the widgets of both pages directly, so it has to run after they are created.
void MainWindow::createKeyboardAccess() {
    boardPicture->setFocusPolicy(Qt::TabFocus); // a click on the board takes no focus
    connect(boardPicture, &PictureArea::keyPressed, this,
            [this](int key, bool autoRepeat) { onBoardKeyPressed(key, autoRepeat); });
    connect(boardPicture, &PictureArea::keyReleased, this,
            [this](int key, bool autoRepeat) { onBoardKeyReleased(key, autoRepeat); });
    connect(boardPicture, &PictureArea::focusEntered, this, [this] { showBoardFocus(); });

    // Each widget is linked to the next, so these 12 entries make 11 setTabOrder calls, in this
    // order.
    const std::vector<QWidget*> readingOrder = {
        boardPicture,       nationButtons[0],   nationButtons[1],    nationButtons[2],
        groundStartCheck,   descriptionEdit,    missionFileNameEdit, mapView,
        pickRoleButtons[0], pickRoleButtons[1], targetSearchEdit,    airfieldsOnlyCheck};
    for (std::size_t i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);

    // Wraps a handler taking no arguments as a plain callable, to fit addShortcut's std::function.
    const auto call = [this](void (MainWindow::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    addShortcut(saveCommand, QKeySequence(Qt::ALT | Qt::Key_M), this,
                call(&MainWindow::saveMission));
    addShortcut(removeDefaultsCommand, QKeySequence(Qt::ALT | Qt::Key_R), this,
                call(&MainWindow::removeDefaultMissionFiles));
    addShortcut(mapPageCommand, QKeySequence(Qt::ALT | Qt::Key_T), this,
                call(&MainWindow::showMapPage));
    addShortcut(flyCommand, QKeySequence(Qt::ALT | Qt::Key_F), this, call(&MainWindow::startGame));
    addShortcut(exitCommand, QKeySequence(Qt::ALT | Qt::Key_X), this,
                call(&MainWindow::exitProgram));
    addShortcut(reportCommand, QKeySequence(Qt::ALT | Qt::Key_D), this,
                call(&MainWindow::showLastMissionReport));
    addShortcut(aircraftPageCommand, QKeySequence(Qt::ALT | Qt::Key_A), this,
                call(&MainWindow::showAircraftPage));
    addShortcut(newMapCommand, QKeySequence(Qt::ALT | Qt::Key_N), this,
                call(&MainWindow::rebuildWorldMap));

    boardPicture->setAccessibleDescription(
        QStringLiteral("Choice board: the arrow keys move between the aircraft cells and the "
                       "option rows; Enter or Space acts as a left click, Backspace as a right "
                       "click; hold M to see every aircraft"));
    nationBox->setAccessibleName(QStringLiteral("Nation of my aircraft"));
    summaryLabel->setAccessibleName(QStringLiteral("Mission summary"));
    groundStartCheck->setAccessibleDescription(QStringLiteral("Start on the ground"));
    descriptionEdit->setAccessibleName(QStringLiteral("Mission description text"));
    missionFileNameEdit->setAccessibleName(QStringLiteral("Mission file name"));
    mapView->setAccessibleName(QStringLiteral("World map"));
    targetSearchEdit->setAccessibleName(QStringLiteral("Find a target"));
    mapView->setAccessibleDescription(QStringLiteral("No target under the pointer"));
    pickedNameLabels[0]->setAccessibleDescription(QStringLiteral("My mission target"));
    pickedNameLabels[1]->setAccessibleDescription(QStringLiteral("My home base"));
}

// The names that follow the choices: every board cell, and the board as its focus cell.
void MainWindow::updateAccessibleNames() {
    // Every cell's name is rebuilt from the mission, so hidden cells are also named correctly.
    for (int i = 0; i < AircraftCellCount; ++i)
        aircraftCells[static_cast<std::size_t>(i)]->setAccessibleName(
            aircraftCellAnnouncement(mission, aircraftNames, i));
    for (int k = 0; k < OptionRowCount; ++k)
        optionCells[static_cast<std::size_t>(k)]->setAccessibleName(
            optionRowAnnouncement(mission, k));
    // The slot being selected is added only while the focus is on an aircraft cell, not on an
    // option row.
    QString boardName = boardFocusAnnouncement(mission, aircraftNames, boardFocus);
    if (!boardFocus.option)
        boardName += QStringLiteral("; selecting ") + slotCaption(board.currentSlot);
    boardPicture->setAccessibleName(boardName);
    summaryLabel->setAccessibleDescription(summaryText);
}

// The focus cell is shown as if the pointer hovered it: it gets the same picture and cell, a focus
// frame, and fresh names.
void MainWindow::showBoardFocus() {
    applyBoardHover(hoverBoardFocus(board, geometry, mission, aircraftNames, boardFocus));
    boardPicture->setFocusCell(boardFocusRect(geometry, boardFocus));
    updateAccessibleNames();
}

void MainWindow::onBoardKeyPressed(int key, bool autoRepeat) {
    const auto move = [this](FocusMove m) {
        boardFocus = moveBoardFocus(geometry, boardFocus, m);
        showBoardFocus();
    };
    // showBoardFocus runs first because the pointer may have left the board state pointing at
    // another cell, and the release handlers act on that state. Button 1 stands for a left click
    // and 2 for a right click.
    const auto click = [this](int button) {
        showBoardFocus(); // the pointer may have hovered elsewhere since
        if (boardFocus.option)
            onOptionCellReleased(boardFocus.index, button);
        else
            onAircraftCellReleased(boardFocus.index, button);
        updateAccessibleNames();
    };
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
    // Only the first press counts: auto-repeats while M is held would otherwise send the press
    // again and again.
    case Qt::Key_M:
        if (!autoRepeat)
            onAircraftCellPressed(0, 4);
        return;
    default:
        return;
    }
}

// The release of M with auto-repeat is ignored, so holding the key keeps the overview open.
void MainWindow::onBoardKeyReleased(int key, bool autoRepeat) {
    if (key != Qt::Key_M || autoRepeat)
        return;
    onAircraftCellReleased(0, 4); // the middle button's release: the overview goes
    // Releasing hides every aircraft cell, so the focus cell is shown again.
    showBoardFocus();
}
