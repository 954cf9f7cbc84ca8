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
    // `record` must have a position, because the result of targetPosition is dereferenced without
    // a check.
    const QPointF from = *targetPosition(targets, record);
    int nearest = -1;
    double best = std::numeric_limits<double>::infinity();
    // A flag vector shorter than the table leaves the later records out. Strict < keeps the lowest
    // record among airfields that are equally near.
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

// The direction of `degrees` (0 up the map, clockwise) from the home base, on eight points.
QString directionText(int degrees) {
    static const char* const directions[] = {
        QT_TRANSLATE_NOOP("TargetSearch", "north of the home base"),
        QT_TRANSLATE_NOOP("TargetSearch", "north-east of the home base"),
        QT_TRANSLATE_NOOP("TargetSearch", "east of the home base"),
        QT_TRANSLATE_NOOP("TargetSearch", "south-east of the home base"),
        QT_TRANSLATE_NOOP("TargetSearch", "south of the home base"),
        QT_TRANSLATE_NOOP("TargetSearch", "south-west of the home base"),
        QT_TRANSLATE_NOOP("TargetSearch", "west of the home base"),
        QT_TRANSLATE_NOOP("TargetSearch", "north-west of the home base")};
    // Each point covers 45 degrees centred on its direction. 22 gives (44 / 45) % 8 = 0, north,
    // and 23 gives 1, north-east. 338 gives 360 / 45 = 8, which % 8 wraps back to north.
    const int point = ((degrees + 22) / 45) % 8; // 0..359 degrees, halves between points go up
    return QCoreApplication::translate("TargetSearch", directions[point]);
}

QString sideText(WarSide side) {
    switch (side) {
    case WarSide::Allied:
        return QCoreApplication::translate("TargetSearch", "held by the Allies");
    case WarSide::German:
        return QCoreApplication::translate("TargetSearch", "held by the German side");
    case WarSide::None:
        break;
    }
    return {};
}

// Where a target lies, in words a player can use on the map: the nearest airfield, the side
// holding it, the direction from the home base.
QString placeText(const TargetTable& targets, const SearchPlaces& places, int record) {
    // The parts come in the order airfield, side, direction, joined by a translated comma. With no
    // places given the text is empty.
    QStringList parts;
    if (places.airfields)
        if (const int airfield = nearestAirfield(targets, *places.airfields, record); airfield >= 0)
            parts << QCoreApplication::translate("TargetSearch", "near %1")
                         .arg(targets[std::size_t(airfield)].name);
    // A side vector shorter than the table gives no side for the later records.
    if (places.sides && std::size_t(record) < places.sides->size())
        if (const QString side = sideText((*places.sides)[std::size_t(record)]); !side.isEmpty())
            parts << side;
    const auto home = targetPosition(targets, places.homeBase);
    // The home base itself is named as such before `home` is checked, so it never gets a bearing
    // to itself.
    if (record == places.homeBase) {
        parts << QCoreApplication::translate("TargetSearch", "the home base");
    } else if (home) {
        // Where bearingDegrees gives no bearing, the text says the target is at the home base.
        const auto bearing = bearingDegrees(*home, *targetPosition(targets, record));
        parts << (bearing ? directionText(*bearing)
                          : QCoreApplication::translate("TargetSearch", "at the home base"));
    }
    return parts.join(QCoreApplication::translate("TargetSearch", ", "));
}

} // namespace

// Folds the text, then splits it at every character that is not a letter or digit, so "st.-omer"
// yields the words st and omer, and st becomes saint. Runs of separators leave no empty words.
QString searchKey(const QString& text) {
    const QString folded = foldedName(text);
    QStringList words;
    QString word;
    // The appended blank ends the last word, so the loop flushes it like any other.
    for (const QChar c : folded + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            word += c;
            continue;
        }
        // Only whole words are written out, so "stone" or "steene" stay as they are.
        if (word == u"st")
            word = QStringLiteral("saint");
        else if (word == u"ste")
            word = QStringLiteral("sainte");
        if (!word.isEmpty())
            words << word;
        word.clear();
    }
    return words.join(QLatin1Char(' '));
}

std::vector<TargetMatch> searchTargets(const TargetTable& targets, const QString& query,
                                       const SearchPlaces& places) {
    std::vector<TargetMatch> matches;
    const QString wanted = searchKey(query);
    // A query with no letters or digits folds to nothing and finds nothing.
    if (wanted.isEmpty())
        return matches;
    // Names are counted exactly as stored, so two names that differ only in case or accents are
    // not told apart by place.
    QHash<QString, int> nameCount;
    for (std::size_t r = 0; r < targets.size(); ++r) {
        const QString& name = targets[r].name;
        // This is a plain substring test on the keys: "omer" also finds "saint omer", and a query
        // may start or end inside a word.
        if (!name.isEmpty() && searchKey(name).contains(wanted)) {
            matches.push_back({int(r), name});
            ++nameCount[name];
        }
    }
    QHash<QString, int> textCount;
    for (TargetMatch& match : matches) {
        // Only names shared by several matches get a place. placeText is empty when no places are
        // given, and the name then stays bare.
        if (nameCount.value(match.text) > 1)
            if (const QString place = placeText(targets, places, match.record); !place.isEmpty())
                match.text += QCoreApplication::translate("TargetSearch", " (%1)").arg(place);
        ++textCount[match.text];
    }
    // Texts still alike are counted in record order: "1 of 2", "2 of 2".
    QHash<QString, int> textSeen;
    for (TargetMatch& match : matches) {
        const int count = textCount.value(match.text);
        if (count < 2)
            continue;
        const QString countText = QCoreApplication::translate("TargetSearch", "%1 of %2")
                                      .arg(++textSeen[match.text])
                                      .arg(count);
        // A text that differs from the name ends in the place's closing bracket, so "Bridge (near
        // X)" becomes "Bridge (near X, 1 of 2)". A bare name gets "Bridge (1 of 2)".
        if (match.text != targets[std::size_t(match.record)].name) // place given: add inside
            match.text.insert(match.text.size() - 1,
                              QCoreApplication::translate("TargetSearch", ", %1").arg(countText));
        else
            match.text += QCoreApplication::translate("TargetSearch", " (%1)").arg(countText);
    }
    return matches;
}

// Scans in match order, which is record order for searchTargets' output. Records past the end of
// `preferred` count as not preferred.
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
