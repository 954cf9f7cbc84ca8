// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "target_database.h"

#include <QString>

#include <vector>

// Finding targets by name for the map's search field.

struct TargetMatch {
    int record = -1;
    QString text; // the name; for a name that several targets share, followed by the tile
                  // position, e.g. "Bridge (tile 12, 40)"
};

// Every target whose name contains `query` (without regard to case or accents: "ile de re" finds
// "Île de Ré"; surrounding blanks ignored), in
// record order. An empty query or an empty name matches nothing. Texts are unique: targets
// sharing both name and tile are told apart by their record index.
[[nodiscard]] std::vector<TargetMatch> searchTargets(const TargetTable& targets,
                                                     const QString& query);

// The record that Return picks among `matches`: the first whose flag in `preferred` is set (the
// airfields while the home base is picked), else the first; -1 when there is no match.
[[nodiscard]] int preferredMatch(const std::vector<TargetMatch>& matches,
                                 const std::vector<bool>* preferred);
