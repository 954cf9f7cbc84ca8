// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_document.h"

#include "mission_file.h"
#include "mission_rules.h"
#include "random_mission.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

namespace {
// Typing after this pause starts a new undo step.
constexpr int BurstPauseMs = 1000;

// What a board event changed, named for the undo action ("Undo Weather"): the first aircraft
// slot, number of planes, option group or start position that differs, else the slot a chosen
// aircraft goes to.
QString boardEditText(const MissionState& before, const MissionState& after) {
    const MissionChoices& a = before.choices;
    const MissionChoices& b = after.choices;
    // Aircraft slots are compared first, then the number of planes, the option groups and the
    // start position; the first difference names the step. A change to none of these falls through
    // to the slot caption.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (a.aircraftType[std::size_t(slot)] != b.aircraftType[std::size_t(slot)])
            return choiceFieldCaption(aircraftSlotField(slot));
    if (a.aircraftCount != b.aircraftCount)
        return choiceFieldCaption(ChoiceField::NumberOfPlanes);
    for (const OptionGroup& group : optionGroups())
        if (a.*group.field != b.*group.field)
            return choiceFieldCaption(optionGroupField(group.id));
    if (a.groundStart != b.groundStart)
        return choiceFieldCaption(ChoiceField::GroundStart);
    return QCoreApplication::translate("MissionDocument", "Aircraft slot");
}
} // namespace

// One step of the history: the state before and after a change. Pushing it applies `after`;
// typing in the same box within one burst merges into the step before it.
class MissionStateChange : public QUndoCommand {
public:
    // Holds full copies of both states, so undo and redo need nothing else to restore them.
    MissionStateChange(MissionDocument* document, MissionState before, MissionState after,
                       MissionEdit edit, int burst, const QString& text)
        : QUndoCommand(text), document(document), before(std::move(before)),
          after(std::move(after)), edit(edit), burst(burst) {}

    // Undo always emits replaced, so the views reload every field from the restored state.
    void undo() override { document->apply(before, true); }
    // Pushing applies the change; every later redo puts the state back.
    void redo() override {
        // The first call comes from QUndoStack::push. Applying with replacing false there emits
        // only changed, because the editing widget already shows the new value; later redos
        // replace like undo.
        document->apply(after, pushed);
        pushed = true;
    }
    // QUndoStack offers merging only between commands with equal ids, so only edits of the same
    // MissionEdit kind can merge.
    [[nodiscard]] int id() const override { return static_cast<int>(edit); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const MissionStateChange*>(other);
        // A new burst, started by a pause or by another kind of edit, gets its own step.
        if (next->burst != burst)
            return false;
        // The merged step keeps its own before state and takes the newer after state.
        after = next->after;
        setObsolete(after == before); // typed and erased again: no step at all
        return true;
    }

private:
    MissionDocument* document;
    MissionState before;
    MissionState after;
    MissionEdit edit;
    int burst;
    bool pushed = false;
};

// The undo stack is a child of the document and is freed with it.
MissionDocument::MissionDocument(QObject* parent) : QObject(parent), history(new QUndoStack(this)) {
    // The history's clean state is what isModified reports, so changes to it are passed on.
    connect(history, &QUndoStack::cleanChanged, this, &MissionDocument::fileStateChanged);
}

MissionDocument::~MissionDocument() = default;

void MissionDocument::startGame(QStringList aircraftNames, QStringList targetNames) {
    aircraft = std::move(aircraftNames);
    targets = std::move(targetNames);
    MissionState start;
    start.choices = startingChoices(targetCount());
    start.targetName = targets.value(start.choices.targetIndex);
    start.homeBaseName = targets.value(start.choices.homeBaseIndex);
    // Set before apply, because apply updates nationShown only when my aircraft differs from the
    // current one.
    nationShown = nationForAircraft(start.choices.aircraftType[0]);
    // Clearing first drops steps that refer to the previous game's lists; the start state is
    // applied directly, not pushed as an undo step.
    history->clear();
    apply(start, true);
}

QString MissionDocument::aircraftName(int listPosition) const {
    return listedAircraftName(aircraft, listPosition);
}

QString MissionDocument::recordedHomeBaseName() const {
    // When the shown home base name is the one homeBaseName gives for the record's target, the
    // source-language form of it is returned; a name that differs is returned as it is.
    const QString target = targets.value(current.choices.homeBaseIndex);
    return current.homeBaseName == homeBaseName(target) ? homeBaseName(target, TextLanguage::Source)
                                                        : current.homeBaseName;
}

QString MissionDocument::summary() const {
    SummaryNames names;
    for (std::size_t slot = 0; slot < names.aircraft.size(); ++slot)
        names.aircraft[slot] = aircraftName(current.choices.aircraftType[slot]);
    names.target = current.targetName;
    names.homeBase = current.homeBaseName;
    return missionSummary(current.choices, names);
}

bool MissionDocument::isModified() const {
    return !history->isClean();
}

void MissionDocument::change(const QString& text, const std::function<void(MissionState&)>& edit,
                             MissionEdit kind) {
    MissionState next = current;
    edit(next);
    // An edit that changes nothing pushes no step.
    if (next == current)
        return;
    // Example: two Description edits 400 ms apart share a burst and merge into one step. After a
    // pause of 1000 ms or more, or an edit of another kind in between, the burst number rises and
    // a new step begins; Step edits never share a burst.
    const bool sameBurst = kind != MissionEdit::Step && kind == lastEdit && editPause.isValid() &&
                           editPause.elapsed() < BurstPauseMs;
    if (!sameBurst)
        ++editBurst;
    lastEdit = kind;
    // The pause is measured from the latest edit, so steady typing keeps one burst going.
    editPause.start();
    // An empty caption lets boardEditText name the step after what actually changed.
    const QString shown = text.isEmpty() ? boardEditText(current, next) : text;
    history->push(new MissionStateChange(this, current, std::move(next), kind, editBurst, shown));
}

void MissionDocument::apply(const MissionState& state, bool replacing) {
    // Following my aircraft only when it changes keeps a nation the user selected through edits
    // that leave the aircraft alone.
    if (state.choices.aircraftType[0] != current.choices.aircraftType[0])
        nationShown = nationForAircraft(state.choices.aircraftType[0]);
    current = state;
    emit changed();
    if (replacing)
        emit replaced();
}

void MissionDocument::setOption(OptionGroupId group, int index) {
    change(choiceFieldCaption(optionGroupField(group)),
           [&](MissionState& s) { s.choices.*(optionGroup(group).field) = index; });
}

void MissionDocument::setGroundStart(bool groundStart) {
    change(choiceFieldCaption(ChoiceField::GroundStart),
           [&](MissionState& s) { s.choices.groundStart = groundStart; });
}

void MissionDocument::setDescription(const QString& description) {
    change(
        tr("Description"), [&](MissionState& s) { s.choices.description = description; },
        MissionEdit::Description);
}

void MissionDocument::setFileName(const QString& fileName) {
    change(
        tr("File name"), [&](MissionState& s) { s.choices.fileName = fileName; },
        MissionEdit::FileName);
}

void MissionDocument::setPickRole(PickRole role) {
    change(tr("Map pick"), [&](MissionState& s) { s.pickRole = role; });
}

void MissionDocument::selectNation(int nation) {
    // Showing another nation is a view change, not an undo step.
    if (nation == nationShown)
        return;
    nationShown = nation;
    emit changed();
}

void MissionDocument::pick(int record) {
    // Records outside the target list are ignored.
    if (record < 0 || record >= targetCount())
        return;
    const QString name = targets.value(record);
    const ChoiceField field =
        current.pickRole == PickRole::Target ? ChoiceField::Target : ChoiceField::HomeBase;
    // A pick alternates roles: choosing a target moves on to the home base and the reverse, so two
    // clicks set both. The caption follows the role in effect before the pick.
    change(choiceFieldCaption(field), [&](MissionState& s) {
        if (s.pickRole == PickRole::Target) {
            s.choices.targetIndex = record;
            s.targetName = name;
            s.pickRole = PickRole::HomeBase;
        } else {
            s.choices.homeBaseIndex = record;
            s.homeBaseName = homeBaseLabel(name, record, checkTables.airfieldFlags);
            s.pickRole = PickRole::Target;
        }
    });
}

void MissionDocument::setChoices(const MissionChoices& choices, int currentSlot) {
    change({}, [&](MissionState& s) { // named after what changed
        s.choices = choices;
        s.currentSlot = currentSlot;
    });
}

// Locks are not part of the history, so toggling them pushes no undo step.
void MissionDocument::toggleLocks(const std::vector<ChoiceField>& fields) {
    choiceLocks.toggle(fields);
    emit changed();
}

QString MissionDocument::makeRandomMission(std::uint32_t seed) {
    const RandomMission drawn =
        randomMission(current.choices, nationShown, choiceLocks, checkTables, seed);
    // A non-empty problem leaves the document unchanged and is returned for display.
    if (!drawn.problem.isEmpty())
        return drawn.problem;
    change(tr("Random mission"), [&](MissionState& s) {
        s.choices = drawn.choices;
        // Named as a pick names them.
        if (!choiceLocks.has(ChoiceField::Target))
            s.targetName = targets.value(drawn.choices.targetIndex);
        // Names are recomputed only for unlocked places, in the same way a map pick names them.
        if (!choiceLocks.has(ChoiceField::HomeBase))
            s.homeBaseName = homeBaseLabel(targets.value(drawn.choices.homeBaseIndex),
                                           drawn.choices.homeBaseIndex, checkTables.airfieldFlags);
    });
    // Shows the drawn nation; this is not part of the undo step.
    selectNation(drawn.nation);
    return {};
}

void MissionDocument::applyChoices(const MissionChoices& choices) {
    MissionChoices applied = choices;
    // A preset never changes the file name.
    applied.fileName = current.choices.fileName;
    const SummaryNames names = openedMissionNames(applied, aircraft, targets, TextLanguage::Shown,
                                                  checkTables.airfieldFlags);
    change(tr("Preset"), [&](MissionState& s) {
        s.choices = applied;
        s.targetName = names.target;
        s.homeBaseName = names.homeBase;
    });
    // The push inside change applies without replacing, so replaced is emitted here to reload
    // every view; it is emitted even when the preset changed nothing.
    emit replaced();
}

void MissionDocument::open(const MissionChoices& choices, const QString& filePath) {
    const SummaryNames names = openedMissionNames(choices, aircraft, targets, TextLanguage::Shown,
                                                  checkTables.airfieldFlags);
    change(tr("Open %1").arg(QFileInfo(filePath).fileName()), [&](MissionState& s) {
        s.choices = choices;
        s.targetName = names.target;
        s.homeBaseName = names.homeBase;
    });
    opened = true;
    // Marking the history clean at the open step makes the opened file count as unmodified;
    // undoing past it counts as a change again.
    markSaved(filePath);
    emit replaced();
}

void MissionDocument::markSaved(const QString& filePath) {
    path = filePath;
    // fileStateChanged is also emitted directly, because cleanChanged fires only when the clean
    // state flips. Saving an already clean document under a new path would otherwise go unnoticed.
    history->setClean();
    emit fileStateChanged();
}
