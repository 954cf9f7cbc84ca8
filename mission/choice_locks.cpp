// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_locks.h"

#include "mission_rules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

// Relies on the aircraft slot fields following MyAircraft in enum order: slot 2 gives
// EnemyPrimaryAircraft.
ChoiceField aircraftSlotField(int slot) {
    return static_cast<ChoiceField>(static_cast<int>(ChoiceField::MyAircraft) + slot);
}

// The option groups map in order from Year: group index 3 gives MissionType.
ChoiceField optionGroupField(OptionGroupId group) {
    return static_cast<ChoiceField>(static_cast<int>(ChoiceField::Year) + static_cast<int>(group));
}

// Indices below SlotCount take the slot caption. Indices from Year onwards up to the number of
// option groups take the group title. Only the remaining fields reach the switch, where any
// unnamed one falls to "Nation".
QString choiceFieldCaption(ChoiceField field) {
    const int index = static_cast<int>(field);
    const int group = index - static_cast<int>(ChoiceField::Year);
    if (index < SlotCount)
        return shownName(slotCaption(index));
    if (group >= 0 && group < static_cast<int>(optionGroups().size()))
        return shownName(optionGroups()[static_cast<std::size_t>(group)].title);
    switch (field) {
    case ChoiceField::NumberOfPlanes:
        return QCoreApplication::translate("MissionNames", "Number of planes");
    case ChoiceField::GroundStart:
        return QCoreApplication::translate("MissionNames", "Groundstart");
    case ChoiceField::Target:
        return QCoreApplication::translate("MissionNames", "My Mission Target");
    case ChoiceField::HomeBase:
        return QCoreApplication::translate("MissionNames", "My Home Base");
    default:
        return QCoreApplication::translate("MissionNames", "Nation");
    }
}

void ChoiceLocks::set(ChoiceField field, bool locked) {
    // Each field owns bit 1 << its enum value, and the 19 fields fit in 32 bits.
    bits = locked ? bits | bit(field) : bits & ~bit(field);
}

void ChoiceLocks::toggle(const std::vector<ChoiceField>& fields) {
    // A mixed state locks every field: with one of three locked, all three end up locked. An empty
    // list leaves everything as it was.
    const bool lock =
        !std::all_of(fields.begin(), fields.end(), [this](ChoiceField f) { return has(f); });
    for (ChoiceField field : fields)
        set(field, lock);
}

QString ChoiceLocks::captions() const {
    QStringList names;
    // Walking the enum gives the ChoiceField order, whatever order the fields were locked in.
    for (int i = 0; i < ChoiceFieldCount; ++i)
        if (has(static_cast<ChoiceField>(i)))
            names << choiceFieldCaption(static_cast<ChoiceField>(i));
    return names.join(QCoreApplication::translate("MissionNames", ", "));
}

ChoiceLocks ChoiceLocks::of(std::initializer_list<ChoiceField> fields) {
    ChoiceLocks locks;
    // Duplicates are harmless, as setting a bit twice changes nothing.
    for (ChoiceField field : fields)
        locks.set(field, true);
    return locks;
}
