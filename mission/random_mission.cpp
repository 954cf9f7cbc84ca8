// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_mission.h"

#include "mission_rules.h"
#include "option_groups.h"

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

// The nations that have aircraft, fitting the locked support aircraft (the same nation) and
// the locked enemies (the other side); every nation with aircraft when none fits them all.
std::vector<int> nationsFitting(const std::array<int, 4>& types, const ChoiceLocks& locks,
                                const CheckTables& tables) {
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
            const int other = nationForAircraft(type);
            fits = fits && (slot == 1 ? other == n : sideOfNation(other) != sideOfNation(n));
        }
        if (fits)
            fitting.push_back(n);
    }
    return fitting.empty() ? withAircraft : fitting;
}

void drawAircraft(RandomMission& mission, const ChoiceLocks& locks, const CheckTables& tables,
                  Draw& draw) {
    auto& types = mission.choices.aircraftType;
    if (!locks.has(ChoiceField::MyAircraft)) {
        int nation = mission.nation;
        if (!locks.has(ChoiceField::Nation))
            nation = draw.pick(nationsFitting(types, locks, tables), nation);
        types[0] = draw.pick(
            aircraftWhere(tables, [nation](int p) { return nationForAircraft(p) == nation; }),
            types[0]);
    }
    const int mine = nationForAircraft(types[0]);
    if (!locks.has(ChoiceField::Nation))
        mission.nation = mine;
    if (!locks.has(ChoiceField::SupportAircraft))
        types[1] =
            draw.pick(aircraftWhere(tables, [mine](int p) { return nationForAircraft(p) == mine; }),
                      types[1]);
    const std::vector<int> enemies = aircraftWhere(
        tables, [mine](int p) { return sideOfNation(nationForAircraft(p)) != sideOfNation(mine); });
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
        if (locks.has(optionGroupField(group.id)))
            continue;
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

void drawPlaces(MissionChoices& choices, const ChoiceLocks& locks, const CheckTables& tables,
                Draw& draw) {
    const Places places(tables);
    const auto anyPlace = [](int) { return true; };
    if (!locks.has(ChoiceField::Target)) {
        if (locks.has(ChoiceField::HomeBase)) {
            choices.targetIndex =
                draw.pick(places.nearest(choices.homeBaseIndex, NearestTargets, anyPlace),
                          choices.targetIndex);
        } else {
            std::vector<int> targets;
            for (int r = 0; r < static_cast<int>(tables.targetNames.size()); ++r)
                if (places.named(r))
                    targets.push_back(r);
            choices.targetIndex = draw.pick(targets, choices.targetIndex);
        }
    }
    if (!locks.has(ChoiceField::HomeBase))
        choices.homeBaseIndex =
            draw.pick(places.nearest(choices.targetIndex, NearestHomeBases,
                                     [&places](int r) { return places.airfield(r); }),
                      choices.homeBaseIndex);
}
} // namespace

RandomMission randomMission(const MissionChoices& from, int nation, const ChoiceLocks& locks,
                            const CheckTables& tables, std::uint32_t seed) {
    Draw draw(seed);
    RandomMission mission{from, nation};
    drawAircraft(mission, locks, tables, draw);
    drawOptions(mission.choices, locks, draw);
    drawPlaces(mission.choices, locks, tables, draw);
    return mission;
}
