// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QSettings;

// The user's own settings, kept with QSettings in an INI file of the user's configuration folder
// (never in a game folder): presets, the choices of a mission saved under a name, and the
// mission files opened or saved last. Each call reads or writes the file afresh, so two windows
// share it. A damaged file (one QSettings cannot parse, or a preset that is no sound mission) is
// left as it is and ignored: problem() says so, and nothing is written to it. The window's
// start-up choices never come from here.
class UserSettings {
public:
    // The file in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config, on Linux).
    [[nodiscard]] static QString defaultFile();

    explicit UserSettings(QString file = defaultFile());

    [[nodiscard]] const QString& file() const { return path; }
    // Why the file is ignored, naming it; empty while it is sound (or does not exist yet).
    [[nodiscard]] QString problem() const;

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

private:
    struct Preset {
        QString name;
        QByteArray record; // the 400 bytes of the mission file the choices make
    };
    [[nodiscard]] std::vector<Preset> presets() const;
    [[nodiscard]] QString write(const std::function<void(QSettings&)>& edit);
    void writePresets(QSettings& settings, const std::vector<Preset>& list);

    QString path;
};
