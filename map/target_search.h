// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "target_database.h"
#include "war_side.h"

#include <QString>

#include <vector>

// Finding targets by name for the map's search field.

struct TargetMatch {
    int record = -1;
    QString text; // the name; for a name that several targets share, followed by where it lies,
                  // e.g. "Bridge (near Rouen Airfield, held by the German side, south-east of
                  // the home base)"
};

// What tells targets of the same name apart: the airfields (one flag per record) for the nearest
// airfield, the home base's record for the direction from it (-1: none), and the side holding
// each record in the mission's year (by record; none where not known).
struct SearchPlaces {
    const std::vector<bool>* airfields = nullptr;
    int homeBase = -1;
    const std::vector<WarSide>* sides = nullptr;
};

// `text` as the search compares it: without case or accents, punctuation as blanks, one blank
// between words, and "St"/"Ste" written out as "saint"/"sainte".
[[nodiscard]] QString searchKey(const QString& text);

// Every target whose name contains `query` (searchKey of both: "ile de re" finds "Île de Ré",
// "saint omer" finds "St Omer-Longuenesse Airfield"), in record order. An empty query or an
// empty name matches nothing. Texts are unique: targets sharing a name are told apart by the
// nearest airfield (another one for an airfield), the side holding them and the direction
// (eight points) from the home base; where even these agree, they are counted ("1 of 2").
[[nodiscard]] std::vector<TargetMatch>
searchTargets(const TargetTable& targets, const QString& query, const SearchPlaces& places = {});

// The record that Return picks among `matches`: the first whose flag in `preferred` is set (the
// airfields while the home base is picked), else the first; -1 when there is no match.
[[nodiscard]] int preferredMatch(const std::vector<TargetMatch>& matches,
                                 const std::vector<bool>* preferred);
