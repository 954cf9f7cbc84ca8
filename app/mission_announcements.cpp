// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_announcements.h"

#include "announcer.h"
#include "mission_encoder.h"

#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace {
QStringList summaryLines(const MissionDocument& document, const MissionState& state) {
    SummaryNames names;
    for (std::size_t slot = 0; slot < names.aircraft.size(); ++slot)
        names.aircraft[slot] = document.aircraftName(state.choices.aircraftType[slot]);
    names.target = state.targetName;
    names.homeBase = state.homeBaseName;
    QStringList lines = missionSummary(state.choices, names).split(u'\r', Qt::SkipEmptyParts);
    lines << MissionAnnouncements::tr("Mission description: %1").arg(state.choices.description)
          << MissionAnnouncements::tr("Mission file name: %1").arg(state.choices.fileName);
    return lines;
}
} // namespace

QString describeChange(const MissionDocument& document, const MissionState& before,
                       const MissionState& after, int shown) {
    const QStringList old = summaryLines(document, before);
    const QStringList now = summaryLines(document, after);
    QStringList changed;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (i >= old.size() || old[i] != now[i])
            changed << now[i];
    if (changed.isEmpty())
        return MissionAnnouncements::tr("nothing changed");
    const auto more = static_cast<int>(changed.size()) - shown;
    if (more <= 0)
        return changed.join(QStringLiteral(", "));
    //: The first changes of a mission, then how many more there are.
    return MissionAnnouncements::tr("%1 and %n more", nullptr, more)
        .arg(changed.first(shown).join(QStringLiteral(", ")));
}

MissionAnnouncements::MissionAnnouncements(MissionDocument& document, Announcer& announcer,
                                           QObject* parent)
    : QObject(parent), document(document), announcer(announcer), known(document.state()),
      previous(known), knownLocks(document.locks()), heardWarnings(document.warnings()) {
    connect(&document, &MissionDocument::changed, this, &MissionAnnouncements::onChanged);
    connect(&document, &MissionDocument::replaced, this, [this] { putBack = true; });
    const QMetaObject::Connection history = connect(document.undoStack(), &QUndoStack::indexChanged,
                                                    this, &MissionAnnouncements::onHistoryMoved);
    // A document going away clears its history: nothing to say then.
    connect(&document, &QObject::destroyed, this, [history] { disconnect(history); });
}

void MissionAnnouncements::announceChange(const QString& text) {
    unheard = false;
    announcer.announce(withNewWarnings(text));
}

void MissionAnnouncements::announceSaved(const QString& text) {
    unheard = false;
    heardWarnings = document.warnings();
    if (heardWarnings.empty()) {
        announcer.announce(text);
        return;
    }
    QStringList sentences;
    for (const MissionWarning& warning : heardWarnings)
        sentences << warning.text;
    //: A mission saved, then the warnings it was saved with.
    announcer.announce(tr("%1; %n warnings: %2", nullptr, static_cast<int>(sentences.size()))
                           .arg(text, sentences.join(QLatin1Char(' '))));
}

// The change is announced by whoever made it, in this turn of the event loop; what is left
// unsaid then (a lock, a warning) is said by sayPending.
void MissionAnnouncements::onChanged() {
    putBack = false;
    previous = known;
    known = document.state();
    const ChoiceLocks& locks = document.locks();
    QStringList toggled;
    for (int i = 0; i < ChoiceFieldCount; ++i) {
        const auto field = static_cast<ChoiceField>(i);
        if (locks.has(field) != knownLocks.has(field))
            toggled << (locks.has(field) ? tr("%1 locked") : tr("%1 unlocked"))
                           .arg(choiceFieldCaption(field));
    }
    knownLocks = locks;
    if (!toggled.isEmpty())
        pendingLocks = pendingLocks.isEmpty()
                           ? toggled.join(QStringLiteral(", "))
                           : QStringLiteral("%1, %2").arg(pendingLocks, toggled.join(u", "));
    if (!unheard) {
        unheard = true;
        QTimer::singleShot(0, this, &MissionAnnouncements::sayPending);
    }
}

// Undo and redo put a state back: they say what it holds now.
void MissionAnnouncements::onHistoryMoved(int index) {
    const int before = historyIndex;
    historyIndex = index;
    if (!putBack || index == before)
        return;
    putBack = false;
    const QString change = describeChange(document, previous, known);
    announceChange(index < before ? tr("Undone: %1").arg(change) : tr("Redone: %1").arg(change));
}

void MissionAnnouncements::sayPending() {
    const QString locks = std::exchange(pendingLocks, QString());
    if (!std::exchange(unheard, false) && locks.isEmpty())
        return;
    const QString text = withNewWarnings(locks);
    if (!text.isEmpty())
        announcer.announce(text);
}

// `text` with the warnings that were not there when the user last heard of them; the warnings
// alone when `text` is empty.
QString MissionAnnouncements::withNewWarnings(const QString& text) {
    std::vector<MissionWarning> now = document.warnings();
    QStringList added;
    for (const MissionWarning& warning : now)
        if (std::find(heardWarnings.begin(), heardWarnings.end(), warning) == heardWarnings.end())
            added << warning.text;
    heardWarnings = std::move(now);
    if (added.isEmpty())
        return text;
    const QString warnings = added.join(QLatin1Char(' '));
    const int count = static_cast<int>(added.size());
    if (text.isEmpty())
        return tr("%n warnings: %1", nullptr, count).arg(warnings);
    //: A change, then the warnings it raised.
    return tr("%1; %n warnings: %2", nullptr, count).arg(text, warnings);
}
