// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Finds a name the user typed among the game's names (aircraft, targets, option captions).
struct NameMatch {
    int index = -1;         // position in the list of the one match, -1 when none or several
    bool ambiguous = false; // several names match
    std::vector<int> near;  // positions of the matches when ambiguous, else of the closest names
};

// Neither case nor accents count ("koln" is "Köln"). An exact match wins; several exact matches
// are ambiguous. Without one, a name containing `wanted` is taken when it is the only such name;
// several are ambiguous.
// Without any, `near` holds up to three names closest in spelling (fewest edits).
[[nodiscard]] NameMatch matchName(const QString& wanted, const QStringList& names);

// The error for a failed match, naming `what` and `wanted`, then the matches or the closest
// names, each followed by its position in parentheses when `withPositions`.
[[nodiscard]] QString noMatchMessage(const QString& what, const QString& wanted,
                                     const NameMatch& match, const QStringList& names,
                                     bool withPositions);

// What a value given on the command line stands for in `names` (aircraft, targets, an option
// group's captions), the same for every list: first a name given whole (case does not count);
// else a number of digits only, the 0-based position in the list as --help shows it; else a
// unique part of one name. Returns the position, or -1 with `error` set naming `what`. The
// error suggests only names of `allowed` (a list of positions; empty: all of `names`).
[[nodiscard]] int listPosition(const QString& value, const QStringList& names, const QString& what,
                               QString& error, const std::vector<int>& allowed = {});
