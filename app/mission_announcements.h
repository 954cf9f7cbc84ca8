// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choice_locks.h"
#include "mission_checks.h"
#include "mission_document.h"

#include <QObject>
#include <QString>

#include <vector>

class Announcer;

// The words of a change to the mission, for screen readers: the summary lines that differ
// between two states ("Weather: Clear"), the description and the file name, at most `shown` of
// them, then how many more. Empty when nothing the user sees changed.
[[nodiscard]] QString describeChange(const MissionDocument& document, const MissionState& before,
                                     const MissionState& after, int shown = 4);

// Every change to the mission heard once, in words, through the announcer: a page's
// announcement of a choice carries the warnings the choice raised; a save, every warning the
// saved mission has; undo and redo say what they put back; a lock or unlock says which choices
// it concerns. A change nobody announced (a nation clicked, "Groundstart" toggled) is announced
// only when it raised a warning.
class MissionAnnouncements : public QObject {
    Q_OBJECT
public:
    MissionAnnouncements(MissionDocument& document, Announcer& announcer, QObject* parent);

    // A change the user made, in the words of the control that made it.
    void announceChange(const QString& text);
    // A mission saved to `path`.
    void announceSaved(const QString& text);

private:
    void onChanged();
    void onHistoryMoved(int index);
    void sayPending();
    [[nodiscard]] QString withNewWarnings(const QString& text);

    MissionDocument& document;
    Announcer& announcer;
    MissionState known;    // the state after the last change
    MissionState previous; // the state before it
    ChoiceLocks knownLocks;
    std::vector<MissionWarning> heardWarnings; // the warnings as last announced
    int historyIndex = 0;
    bool putBack = false; // the last change put a state back (undo, redo)
    bool unheard = false; // a change waits to be announced or passed over
    QString pendingLocks; // a lock or unlock to announce
};
