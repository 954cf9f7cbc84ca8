// SPDX-License-Identifier: GPL-3.0-or-later
// Opening mission files in the main window (offscreen), and the command line's `make` against
// what the window writes for the same choices.
#include "click_label.h"
#include "demo_game.h"
#include "main_window.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "picture_area.h"
#include "support/files.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fixture for the mission-file tests: it writes files into the demo game's Savedata folder and
// reads back everything the window shows of the choices, so one EXPECT_EQ can compare a whole
// state.
class OpenMission : public WindowTest {
protected:
    // Joins `name` onto the Savedata folder; with an empty name it gives the folder path with a
    // trailing separator, which the Ctrl+O test turns back into the folder with
    // QFileInfo::absolutePath.
    static QString savedata(const QString& name) {
        return QDir(game->path()).filePath(QStringLiteral("Savedata/") + name);
    }
    // A failed write is only recorded as a test failure; the path is returned anyway, so the later
    // open is what reports the problem.
    static QString writeMission(const QString& name, const QByteArray& bytes) {
        EXPECT_TRUE(demo::writeFile(QDir(game->path()).filePath("Savedata"), name, bytes));
        return savedata(name);
    }
    // The record index is cast without a range check; callers pass records the demo game has.
    QString targetName(int record) const {
        return ui.mapPage->targets()[static_cast<std::size_t>(record)].name;
    }

    // Everything the user sees of the choices.
    struct Shown {
        MissionChoices choices;
        QString summary, target, homeBase, description, fileName;
        // Read from the check box, apart from choices.groundStart, so a document and a widget that
        // disagree show up as a difference.
        bool groundStart;
        // Index of the checked nation button, or -1 when none is checked.
        int nation;
        // The defaulted comparison goes member by member, so a single equality covers the
        // document, the summary and every widget listed.
        bool operator==(const Shown&) const = default;
    };
    // When more than one nation button is checked, the loop keeps the last one.
    Shown shown() const {
        int nation = -1;
        for (int n = 0; n < 3; ++n)
            if (ui.nationButtons[static_cast<std::size_t>(n)]->isChecked())
                nation = n;
        // The brace list must follow the member order: choices, summary, target, home base,
        // description, file name, ground start, nation.
        return {window->document().choices(),     window->document().summary(),
                ui.pickedNameLabels[0]->text(),   ui.pickedNameLabels[1]->text(),
                ui.descriptionEdit->text(),       ui.missionFileNameEdit->text(),
                ui.groundStartCheck->isChecked(), nation};
    }
};

TEST_F(OpenMission, EveryChoiceIsRestored) {
    MissionChoices choices;
    choices.year = 4;
    choices.timeOfDay = 3;
    choices.weather = 2;
    choices.missionType = 0;
    choices.altitude = 3;
    choices.formationSize = 1;
    choices.supportSkill = 2;
    choices.enemyActivity = 3;
    choices.enemySkill = 1;
    choices.enemyAAA = 2;
    choices.groundStart = true;
    // The four aircraft slots mix a plain index, the NoneAircraft and RandomAircraft markers and
    // index 25, so each kind is written and read back.
    choices.aircraftType = {3, NoneAircraft, 25, RandomAircraft};
    choices.aircraftCount = 11;
    choices.targetIndex = 200;
    choices.homeBaseIndex = 42;
    // Non-ASCII text (a dash, a currency sign, accented letters) checks that the description
    // survives the round trip.
    choices.description = QStringLiteral("Dusk sweep – €5 Été");
    const QByteArray bytes = missionBytes(choices);
    const QString path = writeMission(QStringLiteral("Dusk Sweep.msn"), bytes);

    ASSERT_TRUE(window->openMissionFile(path));
    // Set only after the bytes are made, so the expected state carries the name the window takes
    // from the path: "Dusk Sweep.msn" gives "Dusk Sweep".
    choices.fileName = QStringLiteral("Dusk Sweep");
    const QStringList& aircraft = window->document().aircraftNames();
    // The expected summary is built by the same missionSummary, with the aircraft names looked up
    // by slot and record 42 named as an airfield.
    const QString summary = missionSummary(
        choices, {{aircraft[3], aircraft[NoneAircraft], aircraft[25], aircraft[RandomAircraft]},
                  targetName(200),
                  targetName(42) + QStringLiteral(" (Airfield)")});
    EXPECT_EQ(shown(), (Shown{choices, summary, targetName(200),
                              targetName(42) + QStringLiteral(" (Airfield)"), choices.description,
                              choices.fileName, true, 2}));
    // The summary separates its lines with '\r'; the label shows them as newlines.
    EXPECT_EQ(ui.summaryLabel->text(), QString(summary).replace('\r', '\n'));
    EXPECT_TRUE(ui.aircraftCells[25]->text().endsWith(QStringLiteral("Enemy #1 plane")));

    // Ctrl+S saves under the opened name: the same bytes again.
    QFile::remove(path);
    // The file was removed just before, so the bytes read back can only come from this save; the
    // window must be active for the Ctrl+S key to reach it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(testsupport::readFile(path), bytes);

    // Opening the start-up mission over it sets the nation and the boxes back.
    ASSERT_TRUE(window->openMissionFile(
        writeMission(QStringLiteral("Plain.msn"), missionBytes(MissionChoices{}))));
    EXPECT_EQ(window->document().choices().fileName, QStringLiteral("Plain"));
    EXPECT_FALSE(ui.groundStartCheck->isChecked());
    EXPECT_TRUE(ui.nationButtons[1]->isChecked());
    // The document's stored record equals a fresh encoding of its choices, so nothing of the
    // earlier file lingers.
    EXPECT_EQ(window->document().record(), encodeMission(window->document().choices()));
}

TEST_F(OpenMission, DamagedFileIsRefusedAndChoicesKept) {
    // A change made first, so a refused open that reset the choices would differ from `before`.
    QTest::mouseClick(ui.boardPicture, Qt::LeftButton, {}, QPoint(13, 600)); // 5 planes
    ui.descriptionEdit->setText(QStringLiteral("Mine"));
    const Shown before = shown();
    QSignalSpy failures(window.get(), &MainWindow::failureShown);

    QByteArray damaged = missionBytes(MissionChoices{});
    // Index 296 is byte 297 in the messages' counting from 1, as the expected "byte 297: " shows.
    damaged[296] = 7; // an altitude no group has
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"Damaged.msn", damaged, "byte 297: "},
        {"Short.msn", damaged.left(399), "399 bytes long"},
    };
    // Each bad file must raise exactly one failureShown; takeFirst empties the spy, so the next
    // case counts from zero again.
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_FALSE(window->openMissionFile(writeMission(name, c.bytes)));
        ASSERT_EQ(failures.count(), 1);
        const QString message = failures.takeFirst().at(0).toString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.message))) << message.toStdString();
        EXPECT_TRUE(message.contains(name));
        EXPECT_EQ(shown(), before);
    }
    // After the loop the spy is empty, so a count of 1 means that a missing file also raises
    // exactly one failure and leaves the choices as they were.
    EXPECT_FALSE(window->openMissionFile(savedata(QStringLiteral("Missing.msn"))));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(shown(), before);
}

TEST_F(OpenMission, WrongChecksumAloneOpensWhenConfirmed) {
    MissionChoices choices;
    choices.weather = 1;
    QByteArray edited = missionBytes(choices);
    // Index 280 is the weather byte as read back below; changing it leaves the checksum at byte 1
    // wrong while every other check passes.
    edited[280] = 3; // weather edited by hand: Heavy cloud, the checksum left as it was
    const QString path = writeMission(QStringLiteral("Edited.msn"), edited);

    QStringList asked;
    // Stands in for the confirmation dialog; returning false declines, so the open fails and the
    // shown state must stay as it was.
    window->confirm = [&](const QString& message) {
        asked << message;
        return false;
    };
    const Shown before = shown();
    EXPECT_FALSE(window->openMissionFile(path));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("byte 1: The checksum")));
    EXPECT_EQ(shown(), before);

    // Accepting opens the file with the edited byte as it stands, weather 3.
    window->confirm = [](const QString&) { return true; };
    EXPECT_TRUE(window->openMissionFile(path));
    EXPECT_EQ(window->document().choices().weather, 3);
    EXPECT_TRUE(window->document().summary().contains(QStringLiteral("\rWeather: Heavy cloud\r")));
}

TEST_F(OpenMission, DroppedFileOpens) {
    MissionChoices choices;
    choices.aircraftCount = 9;
    const QString path = writeMission(QStringLiteral("Dropped.msn"), missionBytes(choices));
    const QPointF point(500, 300);

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    // Text without URLs is refused already at drag-enter.
    QDragEnterEvent refused(point.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &file, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The drop opens the file and takes its base name, "Dropped", as the mission's file name.
    QDropEvent drop(point, Qt::CopyAction, &file, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->document().choices().aircraftCount, 9);
    EXPECT_EQ(ui.missionFileNameEdit->text(), QStringLiteral("Dropped"));
}

TEST_F(OpenMission, CtrlOChoosesAFileInSavedata) {
    MissionChoices choices;
    choices.aircraftCount = 2;
    const QString path = writeMission(QStringLiteral("Chosen.msn"), missionBytes(choices));
    QString folder;
    QStringList filters;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->selectFile(path);
        // Accepting ends the dialog's loop; then keyClick returns and the window opens the
        // selected file.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // The dialog starts in the game's Savedata folder.
    EXPECT_EQ(folder, QFileInfo(savedata(QString())).absolutePath());
    EXPECT_EQ(filters, QStringList{QStringLiteral("Mission files (*.msn *.MSN)")});
    EXPECT_EQ(window->document().choices().aircraftCount, 2);
    EXPECT_EQ(ui.missionFileNameEdit->text(), QStringLiteral("Chosen"));
}

// The command line's `make` writes the very bytes the window writes for the same choices.
TEST_F(OpenMission, MakeWritesWhatTheWindowWrites) {
    // The window, as the user works it: weather twice (Broken clouds), year once (1943), three
    // planes more, aircraft cells 3, 20, 25 and 31, ground start, a description, target and
    // home base on the map, a file name, "Make *.msn mission".
    const auto atBoard = [](double x, double y) { return QPoint(qRound(x / 15), qRound(y / 15)); };
    // Sends a plain pointer move to the board picture at a board position scaled down 15 to 1.
    const auto hover = [&](double x, double y) {
        const QPoint p = atBoard(x, y);
        QMouseEvent move(QEvent::MouseMove, p, ui.boardPicture->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ui.boardPicture, &move);
    };
    // For example, the first hover goes to (4·2316+1000, 973·3+400) = (10264, 3319), which becomes
    // pixel (684, 221).
    const double optionX = 4 * 2316 + 1000;
    hover(optionX, 973 * 3 + 400);
    // Two clicks on option cell 3 set the weather, one on cell 1 the year, and three on cell 0 the
    // count; the command line below names the same values.
    QTest::mouseClick(ui.optionCells[3], Qt::LeftButton);
    QTest::mouseClick(ui.optionCells[3], Qt::LeftButton);
    hover(optionX, 973 * 1 + 400);
    QTest::mouseClick(ui.optionCells[1], Qt::LeftButton);
    hover(optionX, 400);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(ui.optionCells[0], Qt::LeftButton);
    for (int cell : {3, 20, 25, 31}) {
        // The aircraft cells form four columns 2316 wide and rows 1338 tall; cell 25 is column 1,
        // row 6, which is (3516, 8628) and pixel (234, 575).
        hover(2316 * (cell % 4) + 1200, 1338 * (cell / 4) + 600);
        QTest::mouseClick(ui.aircraftCells[static_cast<std::size_t>(cell)], Qt::LeftButton);
    }
    ui.groundStartCheck->click();
    ui.descriptionEdit->selectAll();
    QTest::keyClicks(ui.descriptionEdit, QStringLiteral("Over the Channel"));
    QTest::mouseClick(ui.mapPageCommand, Qt::LeftButton);
    ui.pickRoleButtons[0]->click();
    const TargetRecord& target = ui.mapPage->targets()[200];
    ui.mapPage->onMapPointerMoved(target.x(), target.y());
    // The record actually picked is passed to --target, so both sides name the same target.
    const int picked = ui.mapPage->hoveredTarget(); // 200, or a later target overlapping it
    ui.mapPage->onMapClicked();
    const TargetRecord& home = ui.mapPage->targets()[95];
    ui.mapPage->onMapPointerMoved(home.x(), home.y());
    ui.mapPage->onMapClicked();
    QTest::mouseClick(ui.aircraftPageCommand, Qt::LeftButton);
    ui.missionFileNameEdit->selectAll();
    QTest::keyClicks(ui.missionFileNameEdit, QStringLiteral("FromWindow"));
    QTest::mouseClick(ui.saveCommand, Qt::LeftButton);
    const QByteArray fromWindow = testsupport::readFile(savedata(QStringLiteral("FromWindow.msn")));
    ASSERT_EQ(fromWindow.size(), 400);

    const QStringList& aircraft = window->document().aircraftNames();
    QProcess make;
    make.setWorkingDirectory(game->path());
    // The aircraft are given as a name, a number ("20") and "Random", so each form the command
    // line takes must map to the same record bytes.
    make.start(QStringLiteral(SORTIE_MAKER_PATH), {"make",
                                                   "FromCommandLine",
                                                   "--weather",
                                                   "broken clouds",
                                                   "--year",
                                                   "1943",
                                                   "--count",
                                                   "7",
                                                   "--my-aircraft",
                                                   aircraft[3],
                                                   "--my-support-aircraft",
                                                   "20",
                                                   "--enemy-primary-aircraft",
                                                   aircraft[25],
                                                   "--enemy-secondary-aircraft",
                                                   "Random",
                                                   "--ground-start",
                                                   "--description",
                                                   "Over the Channel",
                                                   "--target",
                                                   QString::number(picked),
                                                   "--home",
                                                   "95"});
    // Waits up to 30 seconds; a timeout or a nonzero exit stops the test, and stderr is printed.
    ASSERT_TRUE(make.waitForFinished(30000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    const QByteArray fromCommandLine =
        testsupport::readFile(savedata(QStringLiteral("FromCommandLine.msn")));
    ASSERT_EQ(fromCommandLine.size(), 400);
    // Compared byte by byte, numbered from 1, so a failure names the first differing byte the way
    // the window's messages do.
    for (int n = 1; n <= 400; ++n)
        EXPECT_EQ(int(std::uint8_t(fromCommandLine[n - 1])), int(std::uint8_t(fromWindow[n - 1])))
            << "byte " << n;
}

} // namespace
