#include "game_data.h"

#include "game_file_error.h"
#include "game_folders.h"
#include "game_names.h"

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
        const GameNames names = loadNames(folders);
        GameData game;
        game.aircraftNames = names.aircraftNames;
        game.targets = loadTargets(folders, names.targetNames);
        game.targetNames = namesByRecord(game.targets);
        game.airfields = loadAirfields(folders, game.targets);
        game.savedataFolder = folders.savedataFolder();
        return game;
    } catch (const GameFileError& error) {
        call.err << error.message() << '\n';
        return std::nullopt;
    }
}
