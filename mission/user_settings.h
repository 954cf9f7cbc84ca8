// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

// The user's own settings, kept with QSettings in an INI file of the user's configuration folder
// (never in a game folder): the game folder chosen, presets (the choices of a mission saved
// under a name) and the mission files opened or saved last. This class is the only reader and
// writer of the file; each call reads or writes it afresh, so two windows share it. The window's
// start-up choices never come from here.
//
// One policy for a file that cannot be read whole (one QSettings cannot parse or would rewrite
// without some of its lines, a preset that is no sound mission, a file that cannot be opened or
// is no regular file): nothing is read from it and nothing is ever written to it, whatever the
// feature; problem() says which file it is and what to do.
class UserSettings {
    Q_DECLARE_TR_FUNCTIONS(UserSettings)

public:
    // The file in the user's configuration folder: on Linux $XDG_CONFIG_HOME when it is an
    // absolute path, else ~/.config (the home folder from $HOME when absolute, else the user
    // database).
    [[nodiscard]] static QString defaultFile();

    explicit UserSettings(QString file = defaultFile());

    [[nodiscard]] const QString& file() const { return path; }
    // Why the file is ignored, naming it and saying what to do; empty while it is sound (or
    // does not exist yet).
    [[nodiscard]] QString problem() const;
    // problem() the first time it is asked for here or in a copy of this object, empty after
    // that: the program makes one UserSettings a run and hands copies to whatever uses it, and
    // whatever tells the user asks here, so the user is told once a run.
    [[nodiscard]] QString problemToTell();

    // The game folder the user chose; empty when none was chosen yet or the file is damaged.
    [[nodiscard]] QString gameFolder() const;
    // Remembers `folder`, made absolute; an empty text on success, else why not.
    QString rememberGameFolder(const QString& folder);

    // The folder the briefing card was last saved in; empty when none was yet.
    [[nodiscard]] QString briefingCardFolder() const;
    // Remembers `folder`, made absolute; an empty text on success, else why not.
    QString rememberBriefingCardFolder(const QString& folder);

    // The presets' names, in the order they were first saved.
    [[nodiscard]] QStringList presetNames() const;
    // The choices saved as `name`, with an empty file name; none for an unknown name, a damaged
    // file, or a target or home base past the end of a game with `targetCount` targets.
    [[nodiscard]] std::optional<MissionChoices> preset(const QString& name, int targetCount) const;
    // Saves `choices` (all but the file name) as `name`, replacing a preset of that name. An
    // empty text on success, else why not (an empty name, a damaged or unwritable file).
    [[nodiscard]] QString savePreset(const QString& name, const MissionChoices& choices);
    [[nodiscard]] QString removePreset(const QString& name);

    // The mission files opened or saved last, newest first, at most MaxRecentFiles.
    [[nodiscard]] QStringList recentFiles() const;
    // Puts `filePath` first in the recent files; an empty text on success, else why not.
    QString addRecentFile(const QString& filePath);
    static constexpr int MaxRecentFiles = 10;

    // The sides of the war the user painted for the game in `gameFolder` (the theatre's text),
    // empty when none were painted or the file is damaged; one entry per game folder, made
    // absolute. Saving an empty text forgets the folder's entry.
    [[nodiscard]] QString theatre(const QString& gameFolder) const;
    [[nodiscard]] QString saveTheatre(const QString& gameFolder, const QString& text);

private:
    struct Preset {
        QString name;
        QByteArray record; // the 400 bytes of the mission file the choices make
    };
    [[nodiscard]] std::vector<Preset> presets() const;
    [[nodiscard]] QString write(const std::function<void(QSettings&)>& edit);
    void writePresets(QSettings& settings, const std::vector<Preset>& list);

    QString path;
    std::shared_ptr<bool> problemTold = std::make_shared<bool>(false); // shared by the copies
};
