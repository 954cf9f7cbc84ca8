// SPDX-License-Identifier: GPL-3.0-or-later
// The window over its mission document: the hidden page takes no keys, saving follows the
// document's file, and undo brings back the slot and the pick role with the choices.
#include "window_fixture.h"

#include "qt_print.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QUndoStack>

namespace {

void writeMission(const QString& path, const MissionChoices& choices) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    MissionRecord record = encodeMission(choices);
    stampChecksum(record);
    file.write(record.toBytes());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DocumentWindowTest : public ActiveWindowTest {
protected:
    QString savedata(const QString& name) const {
        return QDir(game->path()).filePath(QStringLiteral("Savedata/") + name);
    }
};

// Alt+T, Ctrl+F, Alt+A leave the search box behind on the hidden map page: what is typed next
// must not reach it, open its list or pick a home base.
TEST_F(DocumentWindowTest, KeysNeverReachTheHiddenPage) {
    const MissionState before = window->document().state();
    key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(ui.mapPage->isVisible());
    EXPECT_TRUE(ui.mapPage->isAncestorOf(QApplication::focusWidget()));
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), ui.targetSearchEdit);
    key(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(ui.aircraftPage->isVisible());
    EXPECT_TRUE(ui.aircraftPage->isAncestorOf(QApplication::focusWidget()))
        << "the focus moves into the shown page";

    type(QStringLiteral("Ca"));
    key(Qt::Key_Return);
    key(Qt::Key_F, Qt::ControlModifier); // the map page's own key does nothing here
    EXPECT_FALSE(ui.targetCompleter->popup()->isVisible());
    EXPECT_TRUE(ui.targetSearchEdit->text().isEmpty());
    EXPECT_TRUE(ui.aircraftPage->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(window->document().state().choices.homeBaseIndex, before.choices.homeBaseIndex);
    EXPECT_EQ(window->document().state().choices.targetIndex, before.choices.targetIndex);
}

// A mission opened from outside Savedata is saved into Savedata under the box's name; a
// different file of that name there is replaced only once the user agrees.
TEST_F(DocumentWindowTest, SavingOverAnotherFileAsksFirst) {
    QTemporaryDir downloads;
    MissionChoices outside;
    outside.weather = 2;
    const QString outsidePath = QDir(downloads.path()).filePath(QStringLiteral("Raid.msn"));
    writeMission(outsidePath, outside);
    MissionChoices other;
    other.year = 3;
    writeMission(savedata(QStringLiteral("Raid.msn")), other);
    const QByteArray otherBytes = fileBytes(savedata(QStringLiteral("Raid.msn")));
    const QByteArray outsideBytes = fileBytes(outsidePath);

    ASSERT_TRUE(window->openMissionFile(outsidePath));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Qex Sortie Maker - Raid.msn[*]")));
    EXPECT_FALSE(window->isWindowModified());
    bool answer = false;
    window->confirm = [&](const QString& question) {
        questions << question;
        return answer;
    };
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(
        questions[0].contains(QDir::toNativeSeparators(savedata(QStringLiteral("Raid.msn")))))
        << questions[0].toStdString();
    EXPECT_EQ(fileBytes(savedata(QStringLiteral("Raid.msn"))), otherBytes) << "not replaced";

    answer = true;
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(fileBytes(savedata(QStringLiteral("Raid.msn"))), missionBytes(outside));
    EXPECT_EQ(fileBytes(outsidePath), outsideBytes) << "the opened file stays as it was";

    // Now the document is that file: saving it again asks nothing.
    ui.groundStartCheck->click();
    EXPECT_TRUE(window->isWindowModified());
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(window->isWindowModified());
    outside.groundStart = true;
    EXPECT_EQ(fileBytes(savedata(QStringLiteral("Raid.msn"))), missionBytes(outside));
}

// The game's file system does not tell case apart: UPPER.MSN opened and saved is written back
// as itself, without a question and without a second file "UPPER.msn" beside it.
TEST_F(DocumentWindowTest, ACaseVariantNameIsTheSameFile) {
    MissionChoices upper;
    upper.altitude = 2;
    writeMission(savedata(QStringLiteral("UPPER.MSN")), upper);
    ASSERT_TRUE(window->openMissionFile(savedata(QStringLiteral("UPPER.MSN"))));
    EXPECT_EQ(window->document().choices().fileName, QStringLiteral("UPPER"));
    ui.groundStartCheck->click();
    window->saveMission();
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('\n')).toStdString();
    const QStringList upperFiles =
        QDir(savedata(QString())).entryList({QStringLiteral("upper.msn")}, QDir::Files);
    EXPECT_EQ(upperFiles, QStringList{QStringLiteral("UPPER.MSN")});
    upper.groundStart = true;
    upper.fileName = QStringLiteral("UPPER");
    EXPECT_EQ(fileBytes(savedata(QStringLiteral("UPPER.MSN"))), missionBytes(upper));

    // Another name that happens to exist is another file: that one asks.
    writeMission(savedata(QStringLiteral("Other.msn")), MissionChoices{});
    ui.missionFileNameEdit->setText(QStringLiteral("other"));
    window->saveMission();
    EXPECT_EQ(questions.size(), 1);
}

// Undo brings back the slot being chosen and the role of a map pick, so the next aircraft and
// the next pick go where they went before the undone step.
TEST_F(DocumentWindowTest, UndoBringsBackTheSlotAndTheRole) {
    ui.aircraftPage->onAircraftCellReleased(3, 1); // my aircraft; the support aircraft is next
    EXPECT_EQ(window->document().state().currentSlot, 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->document().state().currentSlot, 0);
    EXPECT_EQ(ui.aircraftPage->boardState().currentSlot, 0);
    ui.aircraftPage->onAircraftCellReleased(4, 1);
    EXPECT_EQ(window->document().choices().aircraftType[0], 4) << "my aircraft, not support";
    EXPECT_EQ(window->document().choices().aircraftType[1], MissionChoices{}.aircraftType[1]);

    const TargetRecord& target = ui.mapPage->targets()[140];
    ui.mapPage->onMapPointerMoved(target.x(), target.y());
    ui.mapPage->onMapClicked(); // the home base; the target is next
    EXPECT_TRUE(ui.pickRoleButtons[0]->isChecked());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(ui.pickRoleButtons[1]->isChecked());
    EXPECT_EQ(window->document().state().pickRole, PickRole::HomeBase);
    ui.mapPage->onMapClicked();
    EXPECT_EQ(window->document().choices().homeBaseIndex, 140);
    EXPECT_EQ(window->document().choices().targetIndex, MissionChoices{}.targetIndex);
}

// A window that never opens a file keeps its title, whatever it saves.
TEST_F(DocumentWindowTest, TheTitleNamesOnlyAnOpenedFile) {
    const QString title = window->windowTitle();
    EXPECT_EQ(title, QStringLiteral("QEX") + QString(85, QLatin1Char(' ')) +
                         QStringLiteral("Qex Sortie Maker"));
    ui.missionFileNameEdit->setText(QStringLiteral("TitleKept"));
    window->saveMission();
    ui.groundStartCheck->click();
    EXPECT_EQ(window->windowTitle(), title);
}

} // namespace
