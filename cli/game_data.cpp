// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_data.h"

#include "game_file_error.h"
#include "game_folders.h"
#include "target_overlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The command line's texts about the game folder, in translation context "CommandLineGame".
class CommandLineGame {
    Q_DECLARE_TR_FUNCTIONS(CommandLineGame)
};
} // namespace

// The names are copied, because the tables are taken by const reference. Airfields, positions and
// sides are derived from the targets.
CheckTables checkTables(const GameTables& tables, const Theatre& theatre) {
    return {tables.aircraftNames, tables.targetNames,
            airfieldMask(tables.targets, tables.airfields), targetPositions(tables.targets),
            targetSides(theatre, tables.targets)};
}

// Returns a default Theatre when the terrain cannot be read. Otherwise the settings' sides for
// this game folder are applied to the theatre read from the terrain.
Theatre gameTheatre(const GameFolders& folders, const UserSettings& settings, QString* problem) {
    Theatre theatre;
    try {
        theatre = readTheatre(folders);
    } catch (const GameFileError&) {
        // No problem text is set here.
        return {}; // the map says what is wrong with the terrain
    }
    const QString text = settings.theatre(folders.gameFolder());
    // Without saved sides for this folder, the theatre comes from the terrain alone.
    if (text.isEmpty())
        return theatre;
    // The refusal is reported only when a problem pointer was given; the theatre is returned
    // either way.
    if (const QString refused = theatre.readText(text); !refused.isEmpty() && problem)
        *problem = CommandLineGame::tr("The sides painted for this game in the settings file %1 "
                                       "cannot be read, so the land masses' own sides hold: %2")
                       .arg(QDir::toNativeSeparators(settings.file()), refused);
    return theatre;
}

std::optional<GameData> loadGameData(Invocation& call) {
    const QString folder = QDir(call.gameFolder()).absolutePath();
    // Checked before GameFolders, so a folder that is missing gets its own message instead of a
    // GameFileError.
    if (!QFileInfo(folder).isDir()) {
        call.err << CommandLineGame::tr("The game folder %1 does not exist; name the game folder "
                                        "with --game DIR.")
                        .arg(QDir::toNativeSeparators(folder))
                 << '\n';
        return std::nullopt;
    }
    try {
        const GameFolders folders(folder);
        GameTables tables = loadGameTables(folders);
        GameData game;
        QString theatreProblem;
        // The check tables are built before the tables are moved out below, because they read the
        // names and targets. Reordering these steps would hand them empty lists.
        game.checks = checkTables(tables, gameTheatre(folders, UserSettings(), &theatreProblem));
        if (!theatreProblem.isEmpty())
            call.err << theatreProblem << '\n';
        game.aircraftNames = std::move(tables.aircraftNames);
        game.targets = std::move(tables.targets);
        game.targetNames = std::move(tables.targetNames);
        game.airfields = std::move(tables.airfields);
        game.savedataFolder = folders.savedataFolder();
        return game;
    } catch (const GameFileError& error) {
        call.err << error.message() << '\n'
                 << CommandLineGame::tr("Run the command in the game folder, or name it with "
                                        "--game DIR.")
                 << '\n';
        return std::nullopt;
    }
}

// The numbered names stand in for the game's own, which are never translated: they name the
// aircraft and targets in --json too.
GameData numberedGameData() {
    GameData game;
    game.numbered = true;
    // One name for each position from 0 to 255 for aircraft, and from 0 to 65535 for targets.
    for (int i = 0; i <= 0xFF; ++i)
        game.aircraftNames << QStringLiteral("aircraft %1").arg(i);
    for (int i = 0; i <= 0xFFFF; ++i)
        game.targetNames << QStringLiteral("target %1").arg(i);
    return game;
}

GameData gameDataOrNumbers(Invocation& call) {
    // loadGameData has already printed why it failed; only the consequence is added below.
    if (std::optional<GameData> game = loadGameData(call))
        return std::move(*game);
    call.err << CommandLineGame::tr("Without the game's data, aircraft and targets are named by "
                                    "their numbers and target numbers are not checked.")
             << '\n';
    return numberedGameData();
}
