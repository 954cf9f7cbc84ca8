#include "game_data.h"

#include "game_file_error.h"
#include "game_folders.h"
#include "game_tables.h"

#include <QDir>
#include <QFileInfo>

std::optional<GameData> loadGameData(Invocation& call) {
    const QString folder = QDir(call.gameFolder()).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        call.err << QStringLiteral("The game folder %1 does not exist.\n")
                        .arg(QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    try {
        const GameFolders folders(folder);
        GameTables tables = loadGameTables(folders);
        GameData game;
        game.checks = checkTables(tables.aircraftNames, tables.targets, tables.airfields);
        game.aircraftNames = std::move(tables.aircraftNames);
        game.targets = std::move(tables.targets);
        game.targetNames = std::move(tables.targetNames);
        game.airfields = std::move(tables.airfields);
        game.savedataFolder = folders.savedataFolder();
        return game;
    } catch (const GameFileError& error) {
        call.err << error.message() << '\n';
        return std::nullopt;
    }
}
