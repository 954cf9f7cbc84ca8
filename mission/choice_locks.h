// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "option_groups.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

// The choices a random mission may fill, each of which the user can lock to keep it: the four
// aircraft slots, the number of planes, the ten option groups, "Groundstart", the target, the
// home base, and the nation my aircraft is drawn from. The description and the file name are
// the user's own words and never drawn.
enum class ChoiceField {
    MyAircraft,
    SupportAircraft,
    EnemyPrimaryAircraft,
    EnemySecondaryAircraft,
    NumberOfPlanes,
    Year, // the option groups in the order of OptionGroupId
    TimeOfDay,
    Weather,
    MissionType,
    Altitude,
    FormationSize,
    FriendlySkill,
    EnemyActivity,
    EnemySkill,
    AntiAircraft,
    GroundStart,
    Target,
    HomeBase,
    Nation,
};
inline constexpr int ChoiceFieldCount = static_cast<int>(ChoiceField::Nation) + 1;

// The field of aircraft slot `slot` (0..3) and of option group `group`.
[[nodiscard]] ChoiceField aircraftSlotField(int slot);
[[nodiscard]] ChoiceField optionGroupField(OptionGroupId group);

// How the field is named to the user (translated): "My Aircraft", "Number of planes", "Friendly
// skill", "Groundstart", "My Mission Target", "My Home Base", "Nation".
[[nodiscard]] QString choiceFieldCaption(ChoiceField field);

// Which choices are locked. Nothing is locked at first.
class ChoiceLocks {
public:
    [[nodiscard]] bool has(ChoiceField field) const { return (bits & bit(field)) != 0; }
    void set(ChoiceField field, bool locked);
    // Locks all of `fields` unless all are locked already; then unlocks them.
    void toggle(const std::vector<ChoiceField>& fields);
    [[nodiscard]] bool none() const { return bits == 0; }
    // The locked fields' captions, joined by ", " in the order of ChoiceField.
    [[nodiscard]] QString captions() const;
    bool operator==(const ChoiceLocks&) const = default;

    static ChoiceLocks of(std::initializer_list<ChoiceField> fields);

private:
    static std::uint32_t bit(ChoiceField field) { return 1U << static_cast<unsigned>(field); }
    std::uint32_t bits = 0;
};
