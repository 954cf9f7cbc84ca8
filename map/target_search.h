// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "target_database.h"

#include <QString>

#include <vector>

// Finding targets by name for the map's search field.

struct TargetMatch {
    int record = -1;
    QString text; // the name; for a name that several targets share, followed by where it lies,
                  // e.g. "Bridge (near Rouen Airfield, 40 tiles at 112° from home base)"
};

// What tells targets of the same name apart: the airfields (one flag per record) for the nearest
// airfield, and the home base's record for the bearing and distance from it (-1: none).
struct SearchPlaces {
    const std::vector<bool>* airfields = nullptr;
    int homeBase = -1;
};

// Every target whose name contains `query` (without regard to case or accents: "ile de re" finds
// "Île de Ré"; surrounding blanks ignored), in record order. An empty query or an empty name
// matches nothing. Texts are unique: targets sharing a name are told apart by the nearest
// airfield (another one for an airfield) and by bearing (degrees, 0 up the map) and distance
// (whole tiles) from the home base; where even these agree, by their record index.
[[nodiscard]] std::vector<TargetMatch>
searchTargets(const TargetTable& targets, const QString& query, const SearchPlaces& places = {});

// The record that Return picks among `matches`: the first whose flag in `preferred` is set (the
// airfields while the home base is picked), else the first; -1 when there is no match.
[[nodiscard]] int preferredMatch(const std::vector<TargetMatch>& matches,
                                 const std::vector<bool>* preferred);
