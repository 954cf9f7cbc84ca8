// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The years an aircraft type flew in front-line service: first and last, both included.
struct ServiceSpan {
    int first = 0;
    int last = 0;
    [[nodiscard]] bool covers(int year) const { return year >= first && year <= last; }
    bool operator==(const ServiceSpan&) const = default;
};

// A table of service years by aircraft name. Its text has one line per type: "FIRST LAST NAME"
// ("1944 1945 Me 262"); blank lines and lines starting with '#' are passed over. A name matches
// every aircraft name that begins with it word by word (words are runs of letters or of digits,
// so "Bf 109G" matches "Bf 109G-6" but "Spitfire Mk I" not "Spitfire Mk IX"); the longest
// match wins. Case, punctuation and spacing do not count, "Mk", "Mk." and "Mark" may be left out
// (a letter after a mark's numeral is a word of its own: "Mk IIC" is "Mk II C"), and "Me 109"
// and "Me 110" are the Bf 109 and Bf 110.
class ServiceYears {
public:
    ServiceYears() = default;
    // Adds the lines of `text`; a line naming a type already known replaces it. The lines that
    // could not be read, as "line N: TEXT", are added to `unread` when given.
    void add(const QString& text, QStringList* unread = nullptr);

    // The years of the aircraft called `name`; nothing for a name the table does not know.
    [[nodiscard]] std::optional<ServiceSpan> of(const QString& name) const;
    // Whether `name` is in service in `year`: true for a name the table does not know.
    [[nodiscard]] bool inService(const QString& name, int year) const;

    // The built-in table, then the user's file (userFile()) when there is one; read once.
    [[nodiscard]] static const ServiceYears& standard();
    // The built-in table alone.
    [[nodiscard]] static ServiceYears builtIn();
    // The file the player may write to extend or correct the table: service-years.txt in the
    // folder of the user's settings file.
    [[nodiscard]] static QString userFile();

private:
    struct Entry {
        QStringList words;
        ServiceSpan span;
    };
    std::vector<Entry> entries;
};

// The words of an aircraft name as the table compares them: lower case, letters and digits in
// separate words, a mark's numeral apart from a letter after it, "mk"/"mark" left out,
// "me 109"/"me 110" as "bf".
[[nodiscard]] QStringList aircraftNameWords(const QString& name);
