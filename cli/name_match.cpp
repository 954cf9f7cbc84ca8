// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_match.h"

#include "game_names.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {
// The texts of a failed match, in translation context "NameMatching".
class NameMatching {
    Q_DECLARE_TR_FUNCTIONS(NameMatching)
};

// Levenshtein distance of two folded names.
int editDistance(const QString& x, const QString& y) {
    std::vector<int> row(static_cast<std::size_t>(y.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const auto uj = static_cast<std::size_t>(j);
            const int replaced = diagonal + (x[i - 1] == y[j - 1] ? 0 : 1);
            diagonal = row[uj];
            row[uj] = std::min({row[uj] + 1, row[uj - 1] + 1, replaced});
        }
    }
    return row.back();
}
} // namespace

NameMatch matchName(const QString& typed, const QStringList& givenNames) {
    const QString wanted = foldedName(typed);
    QStringList names;
    for (const QString& name : givenNames)
        names << foldedName(name);
    const auto positions = [&](auto&& test) {
        std::vector<int> found;
        for (int i = 0; i < names.size(); ++i)
            if (test(names[i]))
                found.push_back(i);
        return found;
    };
    std::vector<int> found = positions([&](const QString& name) { return name == wanted; });
    if (found.empty() && !wanted.isEmpty())
        found = positions([&](const QString& name) { return name.contains(wanted); });

    NameMatch match;
    if (found.size() == 1) {
        match.index = found.front();
        return match;
    }
    match.ambiguous = !found.empty();
    if (found.empty()) {
        found = positions([](const QString& name) { return !name.isEmpty(); });
        std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
            return editDistance(wanted, names[a]) < editDistance(wanted, names[b]);
        });
        found.resize(std::min<std::size_t>(found.size(), 3));
    }
    match.near = found;
    return match;
}

QString noMatchMessage(const QString& what, const QString& wanted, const NameMatch& match,
                       const QStringList& names, bool withPositions) {
    QStringList shown;
    for (int i : match.near) {
        shown << (withPositions
                      ? NameMatching::tr("\"%1\" (%2)").arg(names.value(i), QString::number(i))
                      : NameMatching::tr("\"%1\"").arg(names.value(i)));
    }
    if (shown.isEmpty())
        //: %1 names what the value stands for ("target", "aircraft for --my-aircraft"), %2 is
        //: the value as given.
        return NameMatching::tr("Unknown %1 \"%2\": the list is empty.").arg(what, wanted);
    if (match.ambiguous)
        //: %1 names what the value stands for ("target", "aircraft for --my-aircraft"), %2 is
        //: the value as given, %3 the names it matches.
        return NameMatching::tr("The %1 \"%2\" is ambiguous: %3.")
            .arg(what, wanted, shown.join(NameMatching::tr(", ")));
    //: %1 names what the value stands for ("target", "aircraft for --my-aircraft"), %2 is the
    //: value as given, %3 the closest names.
    return NameMatching::tr("Unknown %1 \"%2\"; the closest: %3.")
        .arg(what, wanted, shown.join(NameMatching::tr(", ")));
}

namespace {
// `match` with only allowed names suggested: the ambiguous ones of them, or the closest.
NameMatch suggestions(const QString& value, const QStringList& names, NameMatch match,
                      const std::vector<int>& allowed) {
    if (allowed.empty())
        return match;
    const auto isAllowed = [&](int i) {
        return std::find(allowed.begin(), allowed.end(), i) != allowed.end();
    };
    if (match.ambiguous) {
        std::erase_if(match.near, [&](int i) { return !isAllowed(i); });
        return match;
    }
    QStringList allowedNames;
    for (int i : allowed)
        allowedNames << names.value(i);
    match = matchName(value, allowedNames);
    for (int& i : match.near)
        i = allowed[static_cast<std::size_t>(i)];
    return match;
}
} // namespace

int listPosition(const QString& value, const QStringList& names, const QString& what,
                 QString& error, const std::vector<int>& allowed) {
    const NameMatch whole = matchName(value, names);
    const bool exact = whole.index >= 0 && foldedName(names[whole.index]) == foldedName(value);
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (exact || !digits) {
        if (whole.index < 0)
            error =
                noMatchMessage(what, value, suggestions(value, names, whole, allowed), names, true);
        return whole.index;
    }
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (ok && number < names.size())
        return static_cast<int>(number);
    if (names.isEmpty()) {
        //: %1 names what the value stands for ("target", "aircraft for --my-aircraft"), %2 is
        //: the number given.
        error =
            NameMatching::tr("The %1 %2 is not in the list: the list is empty.").arg(what, value);
        return -1;
    }
    //: %1 names what the value stands for ("target", "aircraft for --my-aircraft"), %2 is the
    //: number given, %3 the last position of the list.
    error = NameMatching::tr("The %1 %2 is not in the list (0-%3).")
                .arg(what, value)
                .arg(names.size() - 1);
    return -1;
}
