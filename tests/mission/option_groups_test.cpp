#include "option_groups.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionGroups, LookupByIdFindsTheGroupOfThatId) {
    for (const OptionGroup& group : optionGroups())
        EXPECT_EQ(&optionGroup(group.id), &group) << group.name;
}

TEST(OptionGroups, StartUpIndexIsTheStartUpChoice) {
    const MissionChoices startUp;
    for (const OptionGroup& group : optionGroups()) {
        EXPECT_EQ(startUp.*group.field, group.startIndex) << group.name;
        EXPECT_LT(group.startIndex, group.captions.size()) << group.name;
    }
}

TEST(OptionGroups, EveryGroupButMissionTypeStartsWithRandom) {
    for (const OptionGroup& group : optionGroups()) {
        const QString expected = group.id == OptionGroupId::MT ? "Escort" : "Random";
        EXPECT_EQ(group.captions.value(0), expected) << group.name;
    }
}

TEST(OptionGroups, SelectedCaptionFollowsTheChoice) {
    MissionChoices choices;
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::YR), "1940");
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::MT), "Sweep");
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::AA), "Random");

    choices.weather = 4;
    choices.formationSize = 3;
    choices.enemySkill = 2;
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::W), "Overcast");
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::FS), "Large");
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::EPS), "Seasoned");
}

TEST(OptionGroups, IndexNamingNoOptionHasNoCaption) {
    MissionChoices choices;
    choices.altitude = 4; // altitude has options 0 to 3
    choices.year = -1;
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::HT), QString());
    EXPECT_EQ(selectedCaption(choices, OptionGroupId::YR), QString());
}

} // namespace
