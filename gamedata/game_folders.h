// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_file_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

[[nodiscard]] QByteArray readWholeFile(const QString& path, const QStringList& foldersSearched,
                                       qint64 maxBytes);

// The two folders the program knows and the lookup rule for game data files.
//
// The game folder is the current directory at start-up; the data folder is its subfolder
// "QEX". Names are matched without regard to case, an exact match first, because the game's
// files differ in case between installations. Reading is done here; parsing is not.
class GameFolders {
public:
    explicit GameFolders(const QString& gameFolder);

    [[nodiscard]] const QString& gameFolder() const { return game; }
    [[nodiscard]] const QString& dataFolder() const { return data; }

    // Result of the lookup rule: the chosen folder and whether the file was in the game folder.
    struct Lookup {
        QString folder;
        bool inGameFolder = false;
        QString path; // the file to open: folder joined with the name
    };

    // The game folder when `name` is a file there, otherwise the data folder (not tested).
    [[nodiscard]] Lookup findDataFile(const QString& name) const;

    // Reads a looked-up data file whole. Throws GameFileError (naming the file and both folders)
    // when it is in neither folder, cannot be read, or is larger than maxBytes.
    [[nodiscard]] QByteArray readDataFile(const QString& name,
                                          qint64 maxBytes = kMaxGameFileBytes) const;

    // Reads the looked-up data file `name` whole and returns parse(bytes). A ParseError becomes
    // a GameFileError naming the file, the offset and both folders; see also readDataFile.
    template <class Parse>
    [[nodiscard]] auto parseDataFile(const QString& name, Parse&& parse) const {
        const QString path = findDataFile(name).path;
        const QStringList searched{game, data};
        const QByteArray bytes = readWholeFile(path, searched, kMaxGameFileBytes);
        try {
            return parse(QByteArrayView(bytes));
        } catch (const ParseError& error) {
            throw GameFileError(path, error.reason, searched, error.offset);
        }
    }

    // Paths of things that live in one folder only, matched without regard to case; when
    // nothing matches, the path with the name as given.
    [[nodiscard]] QString gameFile(const QString& name) const { return resolve(game, name); }
    [[nodiscard]] QString dataFile(const QString& name) const { return resolve(data, name); }
    [[nodiscard]] QString savedataFolder() const {
        return resolve(game, QStringLiteral("Savedata"));
    }

    // `folder`/`name`: the exact name when it exists, else the first entry whose name matches
    // without regard to case, else the exact name (which then does not exist).
    [[nodiscard]] static QString resolve(const QString& folder, const QString& name);

    // True only for an existing file; a folder of that name does not count.
    [[nodiscard]] static bool isFile(const QString& path);

    // Why the program must not write `path`, or an empty text when it may: only a missing file
    // or a regular file is written. A symbolic link (whatever it points to), a folder, a device,
    // a pipe or a socket is refused, so that nothing written for the game lands outside its
    // folders or in a special file. The text starts with "it is", naming what is there.
    [[nodiscard]] static QString notRegularFileProblem(const QString& path);

    static constexpr qint64 kMaxGameFileBytes = 64 * 1024 * 1024;

private:
    QString game;
    QString data;
};

// Reads a whole file into memory; throws GameFileError naming `path` and `foldersSearched`.
[[nodiscard]] QByteArray readWholeFile(const QString& path, const QStringList& foldersSearched,
                                       qint64 maxBytes = GameFolders::kMaxGameFileBytes);
