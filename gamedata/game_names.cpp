// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_names.h"

#include "string_table.h"

#include <QCoreApplication>

std::vector<QString> readStringTable(const GameFolders& folders, const QString& name) {
    // A ParseError thrown by parseStringTable becomes a GameFileError through parseDataFile, which
    // adds the resolved path, the offset and both folders.
    return folders.parseDataFile(name,
                                 [](QByteArrayView bytes) { return parseStringTable(bytes); });
}

QStringList readAircraftNames(const GameFolders& folders) {
    const std::vector<QString> aircraft = readStringTable(folders, QStringLiteral("pnames.str"));
    // "None" and "Random" follow the table at indices N and N + 1; for example, three aircraft put
    // them at 3 and 4. QT_TRANSLATE_NOOP only marks them for translation, so the list itself keeps
    // the English text.
    QStringList names(aircraft.begin(), aircraft.end());
    // In English (the command line and --json name them so); translated where shown.
    names << QString::fromLatin1(QT_TRANSLATE_NOOP("MissionNames", "None"))
          << QString::fromLatin1(QT_TRANSLATE_NOOP("MissionNames", "Random"));
    return names;
}

GameNames loadNames(const GameFolders& folders) {
    GameNames names;
    names.targetNames = readStringTable(folders, QStringLiteral("tarnames.str"));
    names.aircraftNames = readAircraftNames(folders);
    return names;
}

std::vector<QString> readWeaponNames(const GameFolders& folders, const QString& name) {
    // The empty entry at index 0 shifts the table by one: a table of "A", "B" gives "", "A", "B".
    std::vector<QString> weapons{QString()};
    const std::vector<QString> strings = readStringTable(folders, name);
    weapons.insert(weapons.end(), strings.begin(), strings.end());
    return weapons;
}

QString foldedName(const QString& name) {
    QString folded;
    // NFD splits an accented letter into its base letter and combining marks, and the nonspacing
    // marks are dropped before case folding. For example, "É" becomes "E" plus U+0301, then "E",
    // then "e".
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded.toCaseFolded();
}
