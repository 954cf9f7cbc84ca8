// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_mission_panel.h"

#include "command_button.h"
#include "mission_announcements.h"
#include "mission_document.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>

RandomMissionPanel::RandomMissionPanel(MissionDocument& document, QAction* command, QWidget* parent)
    : QWidget(parent), document(document) {
    setObjectName(QStringLiteral("randomMissionPanel"));
    // Positions are in twips: the command fills 0–285, the seed 315–645 and the locks from 675,
    // each 30 twips below the one above.
    commandButton =
        new CommandButton(command, this, twipsRect(0, 0, 2160, 285), CommandButton::Look::Plain);
    commandButton->setObjectName(QStringLiteral("randomMissionCommand"));

    seedEdit = new QLineEdit(this);
    seedEdit->setObjectName(QStringLiteral("randomSeedEdit"));
    seedEdit->setAccessibleName(tr("Seed of the random mission"));
    seedEdit->setPlaceholderText(tr("Seed"));
    seedEdit->setToolTip(tr("The seed the last random mission was drawn from: type a seed and "
                            "press Return to make its mission again"));
    seedEdit->setGeometry(twipsRect(0, 315, 2160, 330));
    // Ten digits can go past 4294967295, the largest uint. toUInt then fails, as it does on an
    // empty field, and Return does nothing.
    seedEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,10}")), seedEdit));
    connect(seedEdit, &QLineEdit::returnPressed, this, [this] {
        bool isNumber = false;
        const uint seed = seedEdit->text().toUInt(&isNumber);
        if (isNumber)
            makeMission(seed);
    });

    locksLabel = new QLabel(this);
    locksLabel->setObjectName(QStringLiteral("randomLocksLabel"));
    locksLabel->setGeometry(twipsRect(0, 675, 2160, 375));
    locksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    locksLabel->setWordWrap(true);
    QFont small = font();
    small.setPointSizeF(7.5);
    locksLabel->setFont(small);

    // All three stay hidden until reveal, so the page shows none of them at start-up.
    for (QWidget* child : {static_cast<QWidget*>(commandButton), static_cast<QWidget*>(seedEdit),
                           static_cast<QWidget*>(locksLabel)})
        child->hide();
    connect(command, &QAction::triggered, this,
            [this] { makeMission(QRandomGenerator::global()->generate()); });
    connect(&document, &MissionDocument::changed, this, &RandomMissionPanel::showLocks);
}

void RandomMissionPanel::makeMission(std::uint32_t seed) {
    // The state is taken before the draw so that describeChange can list what the draw changed.
    const MissionState before = document.state();
    const QString problem = document.makeRandomMission(seed);
    // The seed is shown even when nothing was drawn, so the user sees which seed was tried.
    seedEdit->setText(QString::number(seed));
    if (!problem.isEmpty()) { // nothing was drawn: say why where the locks are listed
        // The problem takes the locks' place until showLocks next rewrites the label.
        locksLabel->setText(problem);
        locksLabel->setToolTip(problem);
        reveal();
        emit announcement(problem);
        return;
    }
    reveal();
    // describeChange then names at most 7 changed lines and counts the rest as "and N more".
    constexpr int AircraftAndPlaces = 7; // the summary's first lines
    emit announcement(
        tr("Random mission, seed %1: %2")
            .arg(QString::number(seed),
                 describeChange(document, before, document.state(), AircraftAndPlaces)));
}

QWidget* RandomMissionPanel::commandControl() const {
    return commandButton;
}

QWidget* RandomMissionPanel::seedControl() const {
    return seedEdit;
}

void RandomMissionPanel::enterEvent(QEnterEvent* event) {
    reveal();
    QWidget::enterEvent(event);
}

void RandomMissionPanel::reveal() {
    commandButton->show();
    seedEdit->show();
    locksLabel->show();
}

void RandomMissionPanel::showLocks() {
    const ChoiceLocks& locks = document.locks();
    // An empty text when nothing is locked. reveal is called only when something is locked and
    // nothing hides the controls, so once shown they stay.
    const QString text = locks.none() ? QString() : tr("Locked: %1.").arg(locks.captions());
    locksLabel->setText(text); // also its name for screen readers
    locksLabel->setToolTip(text);
    if (!locks.none())
        reveal();
}
