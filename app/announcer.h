// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

// Tells assistive tools what just happened where the focus does not show it: a choice made on
// the board, a target picked on the map, a saved mission (failures show in message boxes, which
// screen readers read as alerts). It is a notification without size or pixels of its own: each
// announcement becomes its name and is sent as the notification appearing, which screen readers
// speak whatever has the focus.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Said at once while the window has the focus; otherwise (a list, menu or dialog just
    // closed) once the window has it back, at most WaitForWindow later: screen readers name the
    // window when it becomes active again, which would cut an earlier announcement short.
    void announce(const QString& text);
    // The last announcement made, for tests.
    [[nodiscard]] QString lastAnnouncement() const { return accessibleName(); }

    static constexpr int WaitForWindow = 500; // milliseconds

private:
    void present();

    QString pending;
    QTimer windowWait; // runs while an announcement waits for the window
};
