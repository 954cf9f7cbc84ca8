// SPDX-License-Identifier: GPL-3.0-or-later
// Every game file missing, empty, truncated, oversized or full of noise: start-up either works
// or stops with a message naming the file; nothing crashes or hangs, and nothing is written
// outside Savedata and MyWorld.bmp.
#include "game_file_error.h"
#include "main_window.h"
#include "support/application.h"
#include "support/temporary_game.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

enum class Damage { Missing, Empty, Truncated, Oversized, Noise };

const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::Oversized:
        return "oversized";
    case Damage::Noise:
        return "noise";
    }
    return "";
}

// Every file below `folder` with its size, to see what start-up wrote.
QMap<QString, qint64> listing(const QString& folder) {
    QMap<QString, qint64> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(QDir(folder).relativeFilePath(it.filePath()), it.fileInfo().size());
    }
    return files;
}

void damage(const QString& path, Damage how) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();
    switch (how) {
    case Damage::Missing:
        QFile::remove(path);
        return;
    case Damage::Empty:
        bytes.clear();
        break;
    case Damage::Truncated:
        bytes.truncate(bytes.size() / 2 + 3);
        break;
    case Damage::Oversized:
        bytes = QByteArray(50 * 1024 * 1024, '\x7f');
        break;
    case Damage::Noise: {
        QRandomGenerator random(static_cast<quint32>(qHash(path)));
        bytes.resize(std::max<qsizetype>(bytes.size(), 64));
        for (char& c : bytes)
            c = static_cast<char>(random.bounded(256));
        break;
    }
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct Outcome {
    bool started = false;
    QString failure;
};

Outcome start(const QString& folder) {
    Outcome outcome;
    MainWindow window(folder);
    try {
        window.start();
        outcome.started = true;
    } catch (const GameFileError& error) {
        outcome.failure = error.message();
    }
    return outcome;
}

class BadInput : public ::testing::TestWithParam<std::tuple<const char*, Damage>> {
protected:
    // One sound game, its map already cached, copied for every case.
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
        sound = std::make_unique<testsupport::TemporaryGame>();
        ASSERT_TRUE(sound->made());
        ASSERT_TRUE(start(sound->path()).started);
    }
    static void TearDownTestSuite() { sound.reset(); }
    static inline std::unique_ptr<testsupport::TemporaryGame> sound;
};

TEST_P(BadInput, StopsWithAMessageOrWorks) {
    const auto [name, how] = GetParam();
    const testsupport::TemporaryGame game(testsupport::TemporaryGame::CopyOf{sound->path()});
    ASSERT_TRUE(game.made());
    const QString file = QString::fromLatin1(name);
    // The terrain is only read when there is no cached map.
    if (file.startsWith(QLatin1String("eaw")))
        QFile::remove(game.filePath(QStringLiteral("MyWorld.bmp")));
    damage(game.filePath(file), how);
    const QMap<QString, qint64> before = listing(game.path());

    const Outcome outcome = start(game.path());

    if (!outcome.started) {
        const QString shortName = file.section(QLatin1Char('/'), -1);
        EXPECT_TRUE(outcome.failure.contains(shortName, Qt::CaseInsensitive))
            << outcome.failure.toStdString();
    }
    // Whatever happened, only the cached map may have been written.
    QMap<QString, qint64> after = listing(game.path());
    after.remove(QStringLiteral("MyWorld.bmp"));
    QMap<QString, qint64> expected = before;
    expected.remove(QStringLiteral("MyWorld.bmp"));
    EXPECT_EQ(after.keys(), expected.keys());
}

// Files the program reads at start-up; their damage is judged by start-up alone.
INSTANTIATE_TEST_SUITE_P(
    GameFiles, BadInput,
    ::testing::Combine(::testing::Values("pnames.str", "tarnames.str", "weapons.str", "targets.dat",
                                         "Airfield.dat", "eaw.tm", "eaw16.hm", "MyWorld.bmp",
                                         "QEX/QexPic.txt"),
                       ::testing::Values(Damage::Missing, Damage::Empty, Damage::Truncated,
                                         Damage::Oversized, Damage::Noise)),
    [](const auto& info) {
        QString n = QString::fromLatin1(std::get<0>(info.param));
        n.replace(QLatin1Char('.'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
        return n.toStdString() + "_" + damageName(std::get<1>(info.param));
    });

} // namespace

namespace {
// The mission folder is looked at last, after the window is shown; without it nothing could be
// saved, so start-up stops there too, naming it.
TEST_F(BadInput, MissingSavedataFolderStopsStartUp) {
    const testsupport::TemporaryGame game(testsupport::TemporaryGame::CopyOf{sound->path()});
    ASSERT_TRUE(game.made());
    ASSERT_TRUE(QDir(game.filePath(QStringLiteral("Savedata"))).removeRecursively());
    const Outcome outcome = start(game.path());
    EXPECT_FALSE(outcome.started);
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("Savedata")))
        << outcome.failure.toStdString();
}
} // namespace

namespace {
// With several game files missing, start-up names the one it reads first: the target names,
// the targets, the aircraft names, the airfields, the picture index, the weapon names.
TEST_F(BadInput, SeveralMissingFilesNameTheFirstOneRead) {
    const struct {
        QStringList missing;
        const char* named;
    } cases[] = {
        {{"targets.dat", "pnames.str"}, "targets.dat"},
        {{"pnames.str", "targets.dat", "tarnames.str"}, "tarnames.str"},
        {{"pnames.str", "Airfield.dat", "weapons.str"}, "pnames.str"},
        {{"weapons.str", "Airfield.dat"}, "Airfield.dat"},
        {{"weapons.str", "QEX/QexPic.txt"}, "QexPic.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const testsupport::TemporaryGame game(testsupport::TemporaryGame::CopyOf{sound->path()});
        ASSERT_TRUE(game.made());
        for (const QString& name : c.missing)
            ASSERT_TRUE(QFile::remove(game.filePath(name))) << name.toStdString();
        const Outcome outcome = start(game.path());
        EXPECT_FALSE(outcome.started);
        EXPECT_TRUE(outcome.failure.contains(QString::fromLatin1(c.named)))
            << outcome.failure.toStdString();
        for (const QString& name : c.missing) {
            if (!name.endsWith(QLatin1String(c.named))) {
                EXPECT_FALSE(outcome.failure.contains(name.section(QLatin1Char('/'), -1)))
                    << outcome.failure.toStdString();
            }
        }
    }
}
} // namespace
