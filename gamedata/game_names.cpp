#include "game_names.h"

#include "string_table.h"

std::vector<QString> ReadStrList(const GameFolders& folders, const QString& name) {
    return folders.parseDataFile(name,
                                 [](QByteArrayView bytes) { return parseStringTable(bytes); });
}

GameNames LoadNames(const GameFolders& folders) {
    GameNames names;
    names.targetNames = ReadStrList(folders, QStringLiteral("tarnames.str"));
    const std::vector<QString> aircraft = ReadStrList(folders, QStringLiteral("pnames.str"));
    names.PList = QStringList(aircraft.begin(), aircraft.end());
    names.PList << QStringLiteral("None") << QStringLiteral("Random");
    return names;
}

std::vector<QString> ReadWeapons(const GameFolders& folders, const QString& name) {
    std::vector<QString> weapons{QString()};
    const std::vector<QString> strings = ReadStrList(folders, name);
    weapons.insert(weapons.end(), strings.begin(), strings.end());
    return weapons;
}
