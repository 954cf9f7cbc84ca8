// SPDX-License-Identifier: GPL-3.0-or-later
#include "target_search.h"

#include "game_names.h"
#include "map_marks.h"
#include "world_frame.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The airfield nearest to `record`, not the record itself; -1 when there is none.
int nearestAirfield(const TargetTable& targets, const std::vector<bool>& airfields, int record) {
    const QPointF from = *targetPosition(targets, record);
    int nearest = -1;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t r = 0; r < targets.size() && r < airfields.size(); ++r) {
        if (!airfields[r] || int(r) == record)
            continue;
        if (const double d = distance(from, *targetPosition(targets, int(r))); d < best) {
            best = d;
            nearest = int(r);
        }
    }
    return nearest;
}

// Where a target lies, in words a player can use on the map.
QString placeText(const TargetTable& targets, const SearchPlaces& places, int record) {
    QStringList parts;
    if (places.airfields)
        if (const int airfield = nearestAirfield(targets, *places.airfields, record); airfield >= 0)
            parts << QCoreApplication::translate("TargetSearch", "near %1")
                         .arg(targets[std::size_t(airfield)].name);
    const auto home = targetPosition(targets, places.homeBase);
    if (record == places.homeBase) {
        parts << QCoreApplication::translate("TargetSearch", "the home base");
    } else if (home) {
        const QPointF at = *targetPosition(targets, record);
        const auto bearing = bearingDegrees(*home, at);
        const int tiles = static_cast<int>(std::lround(distance(*home, at) / TileSize));
        parts << (bearing ? QCoreApplication::translate("TargetSearch",
                                                        "%n tiles at %1\u00B0 from home base",
                                                        nullptr, tiles)
                                .arg(*bearing)
                          : QCoreApplication::translate("TargetSearch", "at the home base"));
    }
    return parts.join(QCoreApplication::translate("TargetSearch", ", "));
}

} // namespace

std::vector<TargetMatch> searchTargets(const TargetTable& targets, const QString& query,
                                       const SearchPlaces& places) {
    std::vector<TargetMatch> matches;
    const QString wanted = foldedName(query.trimmed());
    if (wanted.isEmpty())
        return matches;
    QHash<QString, int> nameCount;
    for (std::size_t r = 0; r < targets.size(); ++r) {
        const QString& name = targets[r].name;
        if (!name.isEmpty() && foldedName(name).contains(wanted)) {
            matches.push_back({int(r), name});
            ++nameCount[name];
        }
    }
    QHash<QString, int> textCount;
    for (TargetMatch& match : matches) {
        if (nameCount.value(match.text) > 1)
            if (const QString place = placeText(targets, places, match.record); !place.isEmpty())
                match.text += QCoreApplication::translate("TargetSearch", " (%1)").arg(place);
        ++textCount[match.text];
    }
    for (TargetMatch& match : matches) {
        if (textCount.value(match.text) < 2)
            continue;
        if (match.text != targets[std::size_t(match.record)].name) // place given: add inside
            match.text.insert(
                match.text.size() - 1,
                QCoreApplication::translate("TargetSearch", ", record %1").arg(match.record));
        else
            match.text +=
                QCoreApplication::translate("TargetSearch", " (record %1)").arg(match.record);
    }
    return matches;
}

int preferredMatch(const std::vector<TargetMatch>& matches, const std::vector<bool>* preferred) {
    if (matches.empty())
        return -1;
    if (preferred)
        for (const TargetMatch& match : matches)
            if (std::size_t(match.record) < preferred->size() &&
                (*preferred)[std::size_t(match.record)])
                return match.record;
    return matches.front().record;
}
