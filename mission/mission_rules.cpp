#include "mission_rules.h"

int nationForAircraft(int listIndex) {
    if (listIndex < 9)
        return 2;
    return listIndex < 16 ? 1 : 0;
}

MissionChoices startingChoices(int targetCount) {
    MissionChoices choices;
    if (targetCount > 0) {
        for (int* index : {&choices.targetIndex, &choices.homeBaseIndex})
            if (*index >= targetCount)
                *index = targetCount - 1;
    }
    return choices;
}
