// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings.h"

#include "game_folders.h"
#include "mission_decoder.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <utility>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <pwd.h>
#include <unistd.h>
#endif

namespace {
const QString PresetsKey = QStringLiteral("presets");
const QString RecentKey = QStringLiteral("recentFiles");
const QString GameFolderKey = QStringLiteral("gameFolder");
const QString BriefingCardFolderKey = QStringLiteral("briefingCardFolder");
const QString TheatresKey = QStringLiteral("theatres");

// Whether there is something at `path` that is no regular file (a folder, a device, a pipe, a
// link to nothing). Neither QFile nor QSettings may open it: a pipe would never end.
bool isNoRegularFile(const QString& path) {
    const QFileInfo info(path);
    // isSymLink is checked as well because a link to nothing reports that it does not exist, and
    // it must still be refused.
    return (info.exists() || info.isSymLink()) && !info.isFile();
}

// Whether every line of the file is one QSettings writes: a section, a key with its value, a
// comment or nothing. QSettings itself reads past lines it cannot make sense of.
bool isSoundIniFile(const QString& path) {
    QFile file(path);
    // A missing file counts as sound: there is nothing to lose, and write() creates it.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Bytes that are not valid UTF-8 decode to replacement characters, so encoding them again no
    // longer gives the same bytes.
    if (QString::fromUtf8(bytes).toUtf8() != bytes)
        return false; // not UTF-8
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray text = line.trimmed();
        // Any line holding '=' passes as a key with its value. Only lines that are none of the
        // accepted kinds make the file unsound.
        if (!text.isEmpty() && !text.startsWith(';') && !text.startsWith('#') &&
            !(text.startsWith('[') && text.endsWith(']')) && !text.contains('='))
            return false;
    }
    return true;
}

// The file as QSettings reads it; its status tells whether it could.
std::unique_ptr<QSettings> readSettings(const QString& path) {
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}
} // namespace

QString UserSettings::defaultFile() {
    const QString name = QStringLiteral("/sortie-maker/sortie-maker.conf");
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The XDG base directory rules: XDG_CONFIG_HOME only when it is an absolute path (a relative
    // one is ignored), else the home folder's .config; the home folder from HOME when that is
    // an absolute path, else from the user database.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome) + name;
    QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) {
        // getpwuid may give no entry or no folder; home then stays empty and the code falls
        // through to the Qt location.
        const passwd* user = ::getpwuid(::geteuid());
        home = user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
    }
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home + QStringLiteral("/.config")) + name;
#endif
    // Reached on other platforms, and on Unix when neither HOME nor the user database gives an
    // absolute folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + name;
}

UserSettings::UserSettings(QString file) : path(std::move(file)) {}

QString UserSettings::problem() const {
    // The file type is checked first so QSettings never opens a pipe or a device.
    QString what = isNoRegularFile(path) ? GameFolders::notRegularFileProblem(path) : QString();
    if (what.isEmpty()) {
        const auto settings = readSettings(path);
        // Once the file is found unreadable, the preset loop below does not run, because its
        // condition needs what to be empty.
        if (settings->status() != QSettings::NoError || !isSoundIniFile(path))
            what = tr("it cannot be read");
        const int count = settings->beginReadArray(PresetsKey);
        for (int i = 0; i < count && what.isEmpty(); ++i) {
            settings->setArrayIndex(i);
            // Each preset needs a non-empty name and a record that decodes without problems. The
            // first failing one is named, counting from 1.
            const QByteArray record =
                QByteArray::fromBase64(settings->value(QStringLiteral("record")).toByteArray());
            if (settings->value(QStringLiteral("name")).toString().isEmpty() ||
                !decodeMission(record).problems.empty())
                what = tr("preset %1 is damaged").arg(i + 1);
        }
        settings->endArray();
    }
    if (what.isEmpty())
        return {};
    return tr("The settings file %1 is damaged (%2): the game folder chosen, presets and recent "
              "missions are neither read from it nor kept in it, and it is left as it is. Repair "
              "it, or remove it to start afresh.")
        .arg(QDir::toNativeSeparators(path), what);
}

QString UserSettings::problemToTell() {
    // After a problem has been returned once, later calls return nothing, so the player is told
    // once. An empty result leaves the flag unset, so damage that appears later is still reported.
    if (*problemTold)
        return {};
    QString text = problem();
    *problemTold = !text.isEmpty();
    return text;
}

QString UserSettings::gameFolder() const {
    // Every reader checks problem() first and so reads the whole file again. A damaged file yields
    // empty values, as the problem text promises.
    if (!problem().isEmpty())
        return {};
    return readSettings(path)->value(GameFolderKey).toString();
}

QString UserSettings::rememberGameFolder(const QString& folder) {
    // Stored as an absolute path so a later change of working folder does not change its meaning.
    const QString absolute = QDir(folder).absolutePath();
    return write([&](QSettings& settings) { settings.setValue(GameFolderKey, absolute); });
}

QString UserSettings::briefingCardFolder() const {
    if (!problem().isEmpty())
        return {};
    return readSettings(path)->value(BriefingCardFolderKey).toString();
}

QString UserSettings::rememberBriefingCardFolder(const QString& folder) {
    const QString absolute = QDir(folder).absolutePath();
    return write([&](QSettings& settings) { settings.setValue(BriefingCardFolderKey, absolute); });
}

std::vector<UserSettings::Preset> UserSettings::presets() const {
    if (!problem().isEmpty())
        return {};
    const auto settings = readSettings(path);
    std::vector<Preset> list;
    const int count = settings->beginReadArray(PresetsKey);
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        list.push_back(
            {settings->value(QStringLiteral("name")).toString(),
             QByteArray::fromBase64(settings->value(QStringLiteral("record")).toByteArray())});
    }
    settings->endArray();
    return list;
}

QStringList UserSettings::presetNames() const {
    QStringList names;
    for (const Preset& preset : presets())
        names << preset.name;
    return names;
}

std::optional<MissionChoices> UserSettings::preset(const QString& name, int targetCount) const {
    for (const Preset& preset : presets()) {
        if (preset.name != name)
            continue;
        // The raw bytes kept by presets() are decoded only here, against targetCount. A record
        // that decodes with problems gives nothing rather than partial choices.
        DecodedMission decoded = decodeMission(preset.record, targetCount);
        if (!decoded.problems.empty())
            return std::nullopt;
        decoded.choices.fileName.clear();
        return decoded.choices;
    }
    return std::nullopt;
}

QString UserSettings::savePreset(const QString& name, const MissionChoices& choices) {
    if (name.trimmed().isEmpty())
        return tr("A preset needs a name.");
    // The file name is cleared before encoding, so a preset never carries one.
    MissionChoices kept = choices;
    kept.fileName.clear();
    MissionRecord record = encodeMission(kept);
    stampChecksum(record);
    std::vector<Preset> list = presets();
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const Preset& preset) { return preset.name == name; });
    // A preset with the same name keeps its place in the list and gets the new record; a new name
    // is appended.
    if (same != list.end())
        same->record = record.toBytes();
    else
        list.push_back({name, record.toBytes()});
    // write() refuses a damaged file before anything is written. So the empty list that presets()
    // returns for such a file never replaces the stored presets.
    return write([&](QSettings& settings) { writePresets(settings, list); });
}

QString UserSettings::removePreset(const QString& name) {
    std::vector<Preset> list = presets();
    // Removes every preset with that name. With none, the same list is written back unchanged.
    std::erase_if(list, [&](const Preset& preset) { return preset.name == name; });
    return write([&](QSettings& settings) { writePresets(settings, list); });
}

QStringList UserSettings::recentFiles() const {
    if (!problem().isEmpty())
        return {};
    return readSettings(path)->value(RecentKey).toStringList().mid(0, MaxRecentFiles);
}

QString UserSettings::addRecentFile(const QString& filePath) {
    // The path moves to the front and earlier copies are removed. The comparison is on the exact
    // string, so two spellings of one file stay separate.
    QStringList files = recentFiles();
    files.removeAll(filePath);
    files.prepend(filePath);
    return write(
        [&](QSettings& settings) { settings.setValue(RecentKey, files.mid(0, MaxRecentFiles)); });
}

QString UserSettings::theatre(const QString& gameFolder) const {
    if (!problem().isEmpty())
        return {};
    // The folder is cleaned to an absolute path so different spellings of one folder find the same
    // entry. If several match, the last one read wins.
    const QString folder = QDir::cleanPath(QDir(gameFolder).absolutePath());
    const auto settings = readSettings(path);
    QString text;
    const int count = settings->beginReadArray(TheatresKey);
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        if (settings->value(QStringLiteral("folder")).toString() == folder)
            text = settings->value(QStringLiteral("text")).toString();
    }
    settings->endArray();
    return text;
}

QString UserSettings::saveTheatre(const QString& gameFolder, const QString& text) {
    // Checked before the entries are gathered, so a damaged file is neither read here nor
    // rewritten.
    if (QString damaged = problem(); !damaged.isEmpty())
        return damaged;
    const QString folder = QDir::cleanPath(QDir(gameFolder).absolutePath());
    std::vector<std::pair<QString, QString>> entries;
    {
        const auto settings = readSettings(path);
        const int count = settings->beginReadArray(TheatresKey);
        for (int i = 0; i < count; ++i) {
            settings->setArrayIndex(i);
            const QString other = settings->value(QStringLiteral("folder")).toString();
            if (other != folder)
                entries.emplace_back(other, settings->value(QStringLiteral("text")).toString());
        }
        settings->endArray();
    }
    // Empty text removes the folder's entry and leaves the others in order. A saved entry moves to
    // the end.
    if (!text.isEmpty())
        entries.emplace_back(folder, text);
    return write([&](QSettings& settings) {
        // The old array is removed first so entries beyond the new size, left from a longer array,
        // do not stay in the file.
        settings.remove(TheatresKey);
        settings.beginWriteArray(TheatresKey, static_cast<int>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            settings.setArrayIndex(static_cast<int>(i));
            settings.setValue(QStringLiteral("folder"), entries[i].first);
            settings.setValue(QStringLiteral("text"), entries[i].second);
        }
        settings.endArray();
    });
}

void UserSettings::writePresets(QSettings& settings, const std::vector<Preset>& list) {
    settings.remove(PresetsKey);
    settings.beginWriteArray(PresetsKey, static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(QStringLiteral("name"), list[i].name);
        // Records are binary, so they are stored as Base64 text in the INI file.
        settings.setValue(QStringLiteral("record"), list[i].record.toBase64());
    }
    settings.endArray();
}

QString UserSettings::write(const std::function<void(QSettings&)>& edit) {
    if (QString damaged = problem(); !damaged.isEmpty())
        return damaged;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return tr("Cannot make the folder of the settings file %1.")
            .arg(QDir::toNativeSeparators(path));
    // QSettings edits a scratch copy; the file itself is then replaced by rename, never
    // written through a name that may have become a link since it was checked.
    const QTemporaryDir scratch;
    // The scratch folder and its copy are deleted when scratch goes out of scope, which is after
    // the copy has been read back below.
    const QString copy = scratch.filePath(QStringLiteral("settings.conf"));
    QFile old(path);
    // The existing file is copied first so that QSettings keeps every key the edit does not touch.
    // If it cannot be read or copied, nothing is written, rather than replacing the file with one
    // that holds only the edit.
    if (old.exists() &&
        (!old.open(QIODevice::ReadOnly) || !writeFileSafely(copy, old.readAll()).isEmpty()))
        return tr("Cannot read the settings file %1.").arg(QDir::toNativeSeparators(path));
    {
        // The inner scope ends this QSettings before the copy is reopened, after sync() has
        // written it out and its status has been checked.
        QSettings settings(copy, QSettings::IniFormat);
        edit(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return tr("Cannot write the settings file %1.").arg(QDir::toNativeSeparators(path));
    }
    QFile edited(copy);
    if (!scratch.isValid() || !edited.open(QIODevice::ReadOnly))
        return tr("Cannot write the settings file %1.").arg(QDir::toNativeSeparators(path));
    // The edited copy is read back whole and handed to writeFileSafely, which returns an empty
    // reason on success.
    if (const QString reason = writeFileSafely(path, edited.readAll()); !reason.isEmpty())
        return tr("Cannot write the settings file %1: %2")
            .arg(QDir::toNativeSeparators(path), reason);
    return {};
}
