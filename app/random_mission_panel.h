// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cstdint>

class CommandButton;
class MissionDocument;
class QAction;
class QLabel;
class QLineEdit;

// The random mission on the aircraft page, in the empty corner beside the nation frame: the
// command, the seed it drew from (type a seed and press Return to make that mission again) and
// the locked choices. It draws nothing until the pointer first passes over it, a choice is
// locked or a random mission is made, so the start-up page looks as it always did.
class RandomMissionPanel : public QWidget {
    Q_OBJECT
public:
    RandomMissionPanel(MissionDocument& document, QAction* command, QWidget* parent);

    // Makes the random mission of `seed` and shows the seed.
    void makeMission(std::uint32_t seed);
    [[nodiscard]] QWidget* commandControl() const;
    [[nodiscard]] QWidget* seedControl() const;

signals:
    // What a random mission changed, for screen readers: its seed, aircraft and places.
    void announcement(const QString& text);

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void reveal();
    void showLocks();

    MissionDocument& document;
    CommandButton* commandButton;
    QLineEdit* seedEdit;
    QLabel* locksLabel;
};
