// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The gesture that locks or unlocks a choice for random missions: a Shift+click on the control
// that shows the choice, or Shift+L while it has the keyboard focus. The gesture goes no further:
// the click neither chooses nor steps, the key types nothing. Letters without Shift are not
// taken: on an option button they do nothing. `keysOnly` leaves the clicks alone
// (the board's picture, whose clicks land on no one choice).
class LockGesture : public QObject {
    Q_OBJECT
public:
    LockGesture(QWidget* control, std::function<void()> toggle, bool keysOnly = false);

    // The hint the controls' tooltips carry.
    static QString hint();
    // A choice's name as its control shows it: "NAME (locked)" when locked, else the name.
    static QString marked(const QString& name, bool locked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> toggle;
    bool keysOnly;
};
