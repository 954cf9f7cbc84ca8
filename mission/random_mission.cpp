// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_mission.h"

#include "mission_rules.h"
#include "option_groups.h"
#include "service_years.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {
constexpr std::size_t NearestHomeBases = 5; // the home base is one of the airfields nearest
constexpr std::size_t NearestTargets = 20;  // a target for a locked home base: one of these

// Draws from std::mt19937, whose sequence the standard fixes. Ranges are cut here, not by the
// library's distributions, whose results differ between libraries.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine(seed) {}

    // 0 to count - 1, each equally likely; count > 0.
    std::size_t below(std::size_t count) {
        constexpr std::uint32_t Max = std::numeric_limits<std::uint32_t>::max();
        const auto n = static_cast<std::uint32_t>(count);
        const std::uint32_t rest = (Max % n + 1) % n; // 2^32 mod n: the values that would bias
        std::uint32_t value = 0;
        do
            value = static_cast<std::uint32_t>(engine());
        while (value > Max - rest);
        return value % n;
    }
    // One of `values`, or `otherwise` when there is none.
    int pick(const std::vector<int>& values, int otherwise) {
        return values.empty() ? otherwise : values[below(values.size())];
    }

private:
    std::mt19937 engine;
};

// The game's aircraft (list positions before "None") for which `wanted` holds.
std::vector<int> aircraftWhere(const CheckTables& tables, const std::function<bool(int)>& wanted) {
    std::vector<int> positions;
    const int count = std::min<int>(NoneAircraft, static_cast<int>(tables.aircraftNames.size()));
    for (int position = 0; position < count; ++position)
        if (wanted(position))
            positions.push_back(position);
    return positions;
}

// Whether the locked target is held by the other side and the locked home base by mine in the
// year of option `yearOption`; always where sides are not known.
bool lockedPlacesFit(const MissionChoices& choices, const ChoiceLocks& locks,
                     const CheckTables& tables, WarSide mySide, int yearOption) {
    if (tables.targetSides.empty() || warYearOf(yearOption) == 0)
        return true;
    const WarSide target = targetSide(tables, choices.targetIndex, yearOption);
    const WarSide home = targetSide(tables, choices.homeBaseIndex, yearOption);
    return (!locks.has(ChoiceField::Target) || (target != mySide && target != WarSide::None)) &&
           (!locks.has(ChoiceField::HomeBase) || home == mySide);
}

// The nations that have aircraft, fitting the locked support aircraft (my side), the locked
// enemies (the other side) and the locked places (in the locked year, or in some year); every
// nation with aircraft when none fits them all.
std::vector<int> nationsFitting(const MissionChoices& choices, const ChoiceLocks& locks,
                                const CheckTables& tables) {
    const std::array<int, 4>& types = choices.aircraftType;
    std::vector<int> withAircraft, fitting;
    for (int n = 0; n < 3; ++n) {
        if (aircraftWhere(tables, [n](int p) { return nationForAircraft(p) == n; }).empty())
            continue;
        withAircraft.push_back(n);
        bool fits = true;
        for (int slot = 1; slot < SlotCount; ++slot) {
            const int type = types[std::size_t(slot)];
            if (!locks.has(aircraftSlotField(slot)) || type < 0 || type >= NoneAircraft)
                continue;
            const bool sameSide = sideOfAircraft(type) == sideOfNation(n);
            fits = fits && (slot == 1) == sameSide;
        }
        bool placesFit = false;
        for (int option = 1; option <= WarYearCount; ++option)
            placesFit =
                placesFit || ((!locks.has(ChoiceField::Year) || option == choices.year) &&
                              lockedPlacesFit(choices, locks, tables, sideOfNation(n), option));
        if (fits && placesFit)
            fitting.push_back(n);
    }
    return fitting.empty() ? withAircraft : fitting;
}

// Whether the aircraft at `position` flies in the year of option `yearOption` (any aircraft
// does in the "Random" year and when its years are not known).
bool inService(const CheckTables& tables, int position, int yearOption) {
    const int year = warYearOf(yearOption);
    return year == 0 ||
           ServiceYears::standard().inService(tables.aircraftNames.value(position), year);
}

// The aircraft for which `wanted` holds that fly in the year; those for which it holds in any
// year when none flies then.
std::vector<int> inServiceWhere(const CheckTables& tables, int yearOption,
                                const std::function<bool(int)>& wanted) {
    std::vector<int> flying =
        aircraftWhere(tables, [&](int p) { return wanted(p) && inService(tables, p, yearOption); });
    return flying.empty() ? aircraftWhere(tables, wanted) : flying;
}

// The year: a locked one stays; else one in which my aircraft flies (a locked one, or any of
// the nation's), the locked support and enemies fly, and an enemy does; every year when none is.
void drawYear(RandomMission& mission, const ChoiceLocks& locks, const CheckTables& tables,
              int nation, Draw& draw) {
    if (locks.has(ChoiceField::Year))
        return;
    const int mine = mission.choices.aircraftType[0];
    const bool myLocked = locks.has(ChoiceField::MyAircraft);
    const WarSide mySide = myLocked ? sideOfAircraft(mine) : sideOfNation(nation);
    std::vector<int> years, all;
    for (int option = 1; option <= WarYearCount; ++option) {
        all.push_back(option);
        const auto flies = [&](const std::function<bool(int)>& wanted) {
            return !aircraftWhere(tables, [&](int p) {
                        return wanted(p) && inService(tables, p, option);
                    }).empty();
        };
        const bool mineFlies = myLocked
                                   ? inService(tables, mine, option)
                                   : flies([&](int p) { return nationForAircraft(p) == nation; });
        bool lockedFly = true; // the locked support and enemies
        for (int slot = 1; slot < SlotCount; ++slot) {
            const int type = mission.choices.aircraftType[std::size_t(slot)];
            if (locks.has(aircraftSlotField(slot)) && type >= 0 && type < NoneAircraft)
                lockedFly = lockedFly && inService(tables, type, option);
        }
        if (mineFlies && lockedFly && flies([&](int p) { return sideOfAircraft(p) != mySide; }) &&
            lockedPlacesFit(mission.choices, locks, tables, mySide, option))
            years.push_back(option);
    }
    mission.choices.year = draw.pick(years.empty() ? all : years, mission.choices.year);
}

void drawAircraft(RandomMission& mission, const ChoiceLocks& locks, const CheckTables& tables,
                  Draw& draw) {
    auto& types = mission.choices.aircraftType;
    int nation = mission.nation;
    if (locks.has(ChoiceField::MyAircraft))
        nation = nationForAircraft(types[0]);
    else if (!locks.has(ChoiceField::Nation))
        nation = draw.pick(nationsFitting(mission.choices, locks, tables), nation);
    drawYear(mission, locks, tables, nation, draw);
    const int year = mission.choices.year;
    if (!locks.has(ChoiceField::MyAircraft))
        types[0] =
            draw.pick(inServiceWhere(tables, year,
                                     [nation](int p) { return nationForAircraft(p) == nation; }),
                      types[0]);
    const WarSide mine = sideOfAircraft(types[0]);
    if (!locks.has(ChoiceField::Nation))
        mission.nation = nationForAircraft(types[0]);
    if (!locks.has(ChoiceField::SupportAircraft))
        types[1] =
            draw.pick(inServiceWhere(tables, year,
                                     [&](int p) {
                                         return nationForAircraft(p) == nationForAircraft(types[0]);
                                     }),
                      types[1]);
    const std::vector<int> enemies =
        inServiceWhere(tables, year, [mine](int p) { return sideOfAircraft(p) != mine; });
    for (int slot = 2; slot < SlotCount; ++slot)
        if (!locks.has(aircraftSlotField(slot)))
            types[std::size_t(slot)] = draw.pick(enemies, types[std::size_t(slot)]);
}

void drawOptions(MissionChoices& choices, const ChoiceLocks& locks, Draw& draw) {
    if (!locks.has(ChoiceField::NumberOfPlanes))
        choices.aircraftCount =
            MinAircraftCount +
            static_cast<int>(draw.below(MaxAircraftCount - MinAircraftCount + 1));
    for (const OptionGroup& group : optionGroups()) {
        if (group.id == OptionGroupId::Year || locks.has(optionGroupField(group.id)))
            continue; // the year goes with the aircraft
        std::vector<int> concrete;
        for (int i = 0; i < group.captions.size(); ++i)
            if (group.captions[i] != QLatin1String("Random"))
                concrete.push_back(i);
        choices.*group.field = draw.pick(concrete, choices.*group.field);
    }
    if (!locks.has(ChoiceField::GroundStart))
        choices.groundStart = draw.below(2) == 1;
}

// Where the target tables put each record, and which records a mission may name.
class Places {
public:
    explicit Places(const CheckTables& tables) : tables(tables) {}

    [[nodiscard]] bool named(int record) const {
        return !tables.targetNames.value(record).isEmpty();
    }
    [[nodiscard]] bool airfield(int record) const {
        return std::size_t(record) < tables.airfieldFlags.size() &&
               tables.airfieldFlags[std::size_t(record)];
    }
    // Whether `a` and `b` are two places: different records at different positions.
    [[nodiscard]] bool apart(int a, int b) const {
        return a != b && !(known(a) && known(b) && position(a) == position(b));
    }
    // The named records for which `wanted` holds, nearest `from` first (then by index).
    [[nodiscard]] std::vector<int> nearest(int from, std::size_t count,
                                           const std::function<bool(int)>& wanted) const {
        std::vector<int> records;
        for (int r = 0; r < static_cast<int>(tables.targetNames.size()); ++r)
            if (named(r) && apart(r, from) && wanted(r))
                records.push_back(r);
        const auto distance = [&](int r) {
            if (!known(r) || !known(from))
                return 0.0;
            const double dx = double(position(r).x()) - position(from).x();
            const double dy = double(position(r).y()) - position(from).y();
            return dx * dx + dy * dy;
        };
        std::stable_sort(records.begin(), records.end(),
                         [&](int a, int b) { return distance(a) < distance(b); });
        records.resize(std::min(records.size(), count));
        return records;
    }

private:
    [[nodiscard]] bool known(int record) const {
        return record >= 0 && std::size_t(record) < tables.positions.size();
    }
    [[nodiscard]] QPoint position(int record) const {
        return tables.positions[std::size_t(record)];
    }
    const CheckTables& tables;
};

// Draws the target and the home base; the reason when no pair fits the sides, else empty.
QString drawPlaces(MissionChoices& choices, const ChoiceLocks& locks, const CheckTables& tables,
                   Draw& draw) {
    const Places places(tables);
    const WarSide mine = sideOfAircraft(choices.aircraftType[0]);
    // Without sides (no theatre known, the "Random" year, my aircraft unknown) every place is
    // held by anybody.
    const bool sidesKnown =
        !tables.targetSides.empty() && warYearOf(choices.year) != 0 && mine != WarSide::None;
    const auto heldBy = [&](int r, bool mySide) {
        if (!sidesKnown)
            return true;
        const WarSide side = targetSide(tables, r, choices.year);
        return mySide ? side == mine : side != mine && side != WarSide::None;
    };
    const auto enemyPlace = [&](int r) { return heldBy(r, false); };
    const auto ownAirfield = [&](int r) { return places.airfield(r) && heldBy(r, true); };
    if (!locks.has(ChoiceField::Target)) {
        std::vector<int> targets;
        if (locks.has(ChoiceField::HomeBase)) {
            targets = places.nearest(choices.homeBaseIndex, NearestTargets, enemyPlace);
        } else {
            for (int r = 0; r < static_cast<int>(tables.targetNames.size()); ++r)
                if (places.named(r) && enemyPlace(r) &&
                    (!sidesKnown || !places.nearest(r, 1, ownAirfield).empty()))
                    targets.push_back(r);
        }
        if (targets.empty() && sidesKnown)
            return QCoreApplication::translate(
                       "RandomMission",
                       "No target held by the other side in %1 has an airfield of my side "
                       "to fly from.")
                .arg(warYearOf(choices.year));
        choices.targetIndex = draw.pick(targets, choices.targetIndex);
    }
    if (!locks.has(ChoiceField::HomeBase)) {
        const std::vector<int> homes =
            places.nearest(choices.targetIndex, NearestHomeBases, ownAirfield);
        if (homes.empty() && sidesKnown)
            return QCoreApplication::translate("RandomMission",
                                               "No airfield of my side in %1 to fly from.")
                .arg(warYearOf(choices.year));
        choices.homeBaseIndex = draw.pick(homes, choices.homeBaseIndex);
    }
    return {};
}
} // namespace

RandomMission randomMission(const MissionChoices& from, int nation, const ChoiceLocks& locks,
                            const CheckTables& tables, std::uint32_t seed) {
    Draw draw(seed);
    RandomMission mission{from, nation};
    drawAircraft(mission, locks, tables, draw);
    drawOptions(mission.choices, locks, draw);
    const QString problem = drawPlaces(mission.choices, locks, tables, draw);
    if (!problem.isEmpty())
        return {from, nation, problem};
    return mission;
}
