// SPDX-License-Identifier: GPL-3.0-or-later
#include "service_years.h"

#include "user_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// An empty prefix never matches, so an entry with no words can never be chosen in of(). A prefix
// longer than the name fails before any word is compared.
bool startsWith(const QStringList& words, const QStringList& prefix) {
    if (prefix.isEmpty() || prefix.size() > words.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (words[i] != prefix[i])
            return false;
    return true;
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

// Traced for "Spitfire Mk.IIC": case folding and splitting give "spitfire", "mk", "iic". The mark
// step splits "iic" into "ii" and "c", and "mk" is then dropped, leaving "spitfire", "ii", "c".
QStringList aircraftNameWords(const QString& name) {
    QStringList words;
    QString word;
    const auto close = [&] {
        if (!word.isEmpty())
            words << word;
        word.clear();
    };
    for (const QChar c : name.toCaseFolded()) {
        if (!c.isLetterOrNumber()) {
            close();
            continue;
        }
        // A switch between digit and non-digit closes the word, so "109G" becomes "109" and "g".
        if (!word.isEmpty() && word.back().isDigit() != c.isDigit())
            close();
        word += c;
    }
    close();
    // A mark's numeral may carry a letter: "IIC" is mark II, version C.
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i - 1] != u"mk" && words[i - 1] != u"mark")
            continue;
        qsizetype numeral = 0;
        // Counts the leading letters from i, v and x. A word made only of them, such as "ix",
        // stays whole because the count then equals its length.
        while (numeral < words[i].size() && QStringLiteral("ivx").contains(words[i][numeral]))
            ++numeral;
        if (numeral > 0 && numeral < words[i].size()) {
            // The split-off letter lands at i + 1. On the next pass its predecessor is the numeral
            // rather than "mk", so it is not split again.
            words.insert(i + 1, words[i].mid(numeral));
            words[i].truncate(numeral);
        }
    }
    // "mk" and "mark" are dropped only after the split above, which needs them to find the
    // numeral.
    words.removeIf([](const QString& w) { return w == u"mk" || w == u"mark"; });
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        if (words[i] == u"me" && (words[i + 1] == u"109" || words[i + 1] == u"110"))
            words[i] = QStringLiteral("bf");
    return words;
}

void ServiceYears::add(const QString& text, QStringList* unread) {
    static const QRegularExpression line(QStringLiteral(R"(^\s*(\d{4})\s+(\d{4})\s+(\S.*)$)"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString trimmed = lines[n].trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = line.match(trimmed);
        // A line that fails the pattern gets no words, so it is reported as unread. Empty captures
        // would make both years 0, but they are never used.
        const QStringList words =
            match.hasMatch() ? aircraftNameWords(match.captured(3)) : QStringList();
        const ServiceSpan span{match.captured(1).toInt(), match.captured(2).toInt()};
        if (words.isEmpty() || span.first > span.last) {
            if (unread)
                *unread << QStringLiteral("line %1: %2").arg(n + 1).arg(trimmed);
            continue;
        }
        // Entries are compared as whole word lists, so "Me 109" and "Bf 109" name the same entry.
        // A later line changes its span but keeps its place.
        const auto known = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& e) { return e.words == words; });
        if (known != entries.end())
            known->span = span;
        else
            entries.push_back({words, span});
    }
}

std::optional<ServiceSpan> ServiceYears::of(const QString& name) const {
    const QStringList words = aircraftNameWords(name);
    const Entry* best = nullptr;
    for (const Entry& entry : entries)
        if (startsWith(words, entry.words) && (!best || entry.words.size() > best->words.size()))
            best = &entry;
    if (!best)
        return std::nullopt;
    return best->span;
}

bool ServiceYears::inService(const QString& name, int year) const {
    const std::optional<ServiceSpan> span = of(name);
    // A name with no entry counts as in service, so unknown aircraft are never filtered out.
    return !span || span->covers(year);
}

ServiceYears ServiceYears::builtIn() {
    ServiceYears table;
    table.add(readText(QStringLiteral(":/mission/service_years.txt")));
    return table;
}

QString ServiceYears::userFile() {
    return QFileInfo(UserSettings::defaultFile()).absolutePath() +
           QStringLiteral("/service-years.txt");
}

const ServiceYears& ServiceYears::standard() {
    // Built once, on first use. The user's lines are added after the built-in ones, so a user line
    // with the same words replaces the built-in span. A missing user file reads as empty text and
    // adds nothing.
    static const ServiceYears table = [] {
        ServiceYears t = builtIn();
        t.add(readText(userFile()));
        return t;
    }();
    return table;
}
