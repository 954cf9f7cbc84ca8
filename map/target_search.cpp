// SPDX-License-Identifier: GPL-3.0-or-later
#include "target_search.h"

#include "game_names.h"
#include "world_frame.h"

#include <QHash>

#include <cmath>

namespace {

QString tileText(const TargetRecord& target) {
    const double column = std::floor((double(target.x()) - MapLeft) / TileSize);
    const double row = std::floor((double(target.y()) - MapTop) / TileSize);
    return QStringLiteral("tile %1, %2").arg(column, 0, 'f', 0).arg(row, 0, 'f', 0);
}

} // namespace

std::vector<TargetMatch> searchTargets(const TargetTable& targets, const QString& query) {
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
            match.text += QStringLiteral(" (%1)").arg(tileText(targets[std::size_t(match.record)]));
        ++textCount[match.text];
    }
    for (TargetMatch& match : matches)
        if (textCount.value(match.text) > 1)
            match.text.insert(match.text.size() - 1,
                              QStringLiteral(", record %1").arg(match.record));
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
