// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_groups.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionGroups, LookupByIdFindsTheGroupOfThatId) {
    // Address equality shows that optionGroup returns a reference into the same table that
    // optionGroups lists, not a copy.
    for (const OptionGroup& group : optionGroups())
        EXPECT_EQ(&optionGroup(group.id), &group) << group.frameCaption.toStdString();
}

TEST(OptionGroups, TheStartUpChoiceIsAnOptionOfItsGroup) {
    const MissionChoices startUp;
    for (const OptionGroup& group : optionGroups()) {
        // group.field is a pointer to the MissionChoices member that the group sets, so the
        // start-up value must be a valid caption index.
        EXPECT_GE(startUp.*group.field, 0) << group.frameCaption.toStdString();
        EXPECT_LT(startUp.*group.field, group.captions.size()) << group.frameCaption.toStdString();
    }
}

TEST(OptionGroups, EveryGroupButMissionTypeStartsWithRandom) {
    for (const OptionGroup& group : optionGroups()) {
        const QString expected = group.id == OptionGroupId::MissionType ? "Escort" : "Random";
        // value(0) gives an empty string for a group without captions, so such a group fails here.
        EXPECT_EQ(group.captions.value(0), expected) << group.frameCaption.toStdString();
    }
}

TEST(OptionGroups, SelectedCaptionFollowsTheChoice) {
    MissionChoices choices;
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::Year), "1940");
    // The start-up mission type is "Sweep", not "Escort", so it is not index 0.
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::MissionType), "Sweep");
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::AntiAircraft), "Random");

    choices.weather = 4;
    choices.formationSize = 3;
    choices.enemySkill = 2;
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::Weather), "Overcast");
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::FormationSize), "Large");
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::EnemySkill), "Seasoned");
}

TEST(OptionGroups, IndexNamingNoOptionHasNoCaption) {
    MissionChoices choices;
    choices.altitude = 4; // altitude has options 0 to 3
    choices.year = -1;
    // An index past the end or below 0 gives an empty caption.
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::Altitude), QString());
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::Year), QString());
}

} // namespace
