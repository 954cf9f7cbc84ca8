// SPDX-License-Identifier: GPL-3.0-or-later
// The checks before saving in the window: shown below the summary, following every change,
// never stopping a save.
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

class WarningsWindowTest : public ActiveWindowTest {
protected:
    [[nodiscard]] QLabel* warnings() const {
        return window->findChild<QLabel*>(QStringLiteral("warningsLabel"));
    }
};

TEST_F(WarningsWindowTest, WarningsFollowTheChoicesAndSavingStillWorks) {
    ASSERT_NE(warnings(), nullptr);
    EXPECT_TRUE(warnings()->text().isEmpty()) << "the start-up mission is plausible";
    EXPECT_TRUE(warnings()->isVisible());

    tabTo(ui.missionFileNameEdit);
    ui.missionFileNameEdit->selectAll();
    type(QStringLiteral("defaultRaid"));
    EXPECT_EQ(warnings()->text(),
              QStringLiteral("The file name \"defaultRaid\" starts with \"default\": \"Remove "
                             "default msn files\" would delete this mission."));

    // The home base picked on the mission's own target, a town.
    key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(ui.pickRoleButtons[1]->isChecked());
    const int target = window->document().choices().targetIndex;
    const TargetRecord& record = ui.mapPage->targets()[static_cast<std::size_t>(target)];
    ui.mapPage->onMapPointerMoved(record.x(), record.y());
    ASSERT_EQ(ui.mapPage->hoveredTarget(), target);
    ui.mapPage->onMapClicked();
    ASSERT_EQ(window->document().choices().homeBaseIndex, target);
    key(Qt::Key_A, Qt::AltModifier);
    // Four warnings do not fit below the summary: their number and the first, all in the tip;
    // the one that costs a file comes first. The town lies on the demo game's continent, held by
    // the German side in 1940.
    const QStringList lines = warnings()->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 4) << warnings()->toolTip().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("The file name \"defaultRaid\"")));
    EXPECT_EQ(lines[1], QStringLiteral("My home base, %1, is not an airfield.").arg(record.name));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("The target and my home base are the same")));
    EXPECT_EQ(lines[3],
              QStringLiteral("My home base, %1, is held by the other side (the German side) in "
                             "1940.")
                  .arg(record.name));
    EXPECT_TRUE(warnings()->text().startsWith(QStringLiteral("4 warnings (all in the tooltip):\n") +
                                              lines[0]))
        << warnings()->text().toStdString();
    EXPECT_EQ(warnings()->accessibleDescription(), warnings()->toolTip());

    QTest::mouseClick(ui.saveCommand, Qt::LeftButton);
    QFile file(QDir(game->path()).filePath(QStringLiteral("Savedata/defaultRaid.msn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "a mission with warnings is saved";
    EXPECT_EQ(file.readAll(), missionBytes(window->document().choices()));
    file.remove();

    key(Qt::Key_Z, Qt::ControlModifier); // the pick goes, and its warnings with it
    EXPECT_EQ(warnings()->text(), lines[0]);
}

} // namespace
