// SPDX-License-Identifier: GPL-3.0-or-later
#include "theatre.h"

#include "game_file_error.h"
#include "world_frame.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// A tile is sea when its byte mod 64 is 2; any other type is land.
constexpr int SeaTileType = 2;
// readText wants exactly this as the first line that is neither blank nor a comment, and toText
// writes it first.
const QString Header = QStringLiteral("sortie-maker theatre 1");

// Gives the letter that ends a painted run. toText calls it only for painted values, and readText
// maps the same letters back.
QChar sideLetter(std::int8_t value) {
    switch (WarSide(value)) {
    case WarSide::Allied:
        return u'a';
    case WarSide::German:
        return u'g';
    case WarSide::None:
        return u'n';
    }
    return {};
}

// Line numbers start at 1 and count blank and comment lines too, so they match the text as a user
// sees it.
QString lineProblem(int line, const QString& what) {
    //: A fault in a theatre file: the line number, then what is wrong there.
    return QCoreApplication::translate("Theatre", "Line %1: %2").arg(line).arg(what);
}

} // namespace

// Flood-fills from each unlabelled land tile in row order, so land masses are numbered by their
// first tile. A tile is labelled when it is pushed, so each tile enters the stack once. The
// explicit stack avoids nested calls for masses of many thousand tiles.
Theatre::Theatre(QByteArrayView tileMap) : labels(std::size_t(TileCount), NoLandMass) {
    const auto isLand = [&](int tile) {
        // Tiles past the end of a short tile map count as land of type 0.
        return tile >= tileMap.size() || std::uint8_t(tileMap[tile]) % 64 != SeaTileType;
    };
    std::vector<int> stack;
    for (int start = 0; start < TileCount; ++start) {
        if (labels[std::size_t(start)] != NoLandMass || !isLand(start))
            continue;
        const int mass = int(sizes.size());
        int size = 0;
        labels[std::size_t(start)] = mass;
        stack.push_back(start);
        while (!stack.empty()) {
            const int tile = stack.back();
            stack.pop_back();
            ++size;
            // The column checks stop wrapping: tile 639, at the end of row 0, and tile 640, at the
            // start of row 1, are not neighbours. Diagonal tiles are not joined.
            const int column = tile % TilesAcross;
            const auto visit = [&](int next) {
                if (labels[std::size_t(next)] == NoLandMass && isLand(next)) {
                    labels[std::size_t(next)] = mass;
                    stack.push_back(next);
                }
            };
            if (column > 0)
                visit(tile - 1);
            if (column + 1 < TilesAcross)
                visit(tile + 1);
            if (tile >= TilesAcross)
                visit(tile - TilesAcross);
            if (tile + TilesAcross < TileCount)
                visit(tile + TilesAcross);
        }
        sizes.push_back(size);
        // Strict > keeps the lower-numbered mass when two masses are the same size.
        if (largest == NoLandMass || size > sizes[std::size_t(largest)])
            largest = mass;
    }
}

int Theatre::landMassOf(int tile) const {
    if (isEmpty() || tile < 0 || tile >= TileCount)
        return NoLandMass;
    return labels[std::size_t(tile)];
}

int Theatre::tileAt(QPointF world) {
    // floor rather than truncation, so a position just left of or above the frame gives -1, not 0.
    // The negated test below also refuses NaN coordinates.
    const double column = std::floor((world.x() - MapLeft) / TileSize);
    const double row = std::floor((world.y() - MapTop) / TileSize);
    if (!(column >= 0 && column < TilesAcross && row >= 0 && row < TilesDown))
        return -1;
    return int(row) * TilesAcross + int(column);
}

WarSide Theatre::defaultSide(int landMass) const {
    if (landMass == NoLandMass)
        return WarSide::None;
    return landMass == largest ? WarSide::German : WarSide::Allied;
}

WarSide Theatre::tileSide(int year, int tile) const {
    const int mass = landMassOf(tile);
    // `year` is an index into WarYears, not a calendar year. A tile outside the map has no mass,
    // so the painted lookup below only ever sees valid tiles.
    if (mass == NoLandMass || year < 0 || year >= WarYearCount)
        return WarSide::None;
    const std::vector<std::int8_t>& painted = corrections[std::size_t(year)];
    if (!painted.empty() && painted[std::size_t(tile)] != Unpainted)
        return WarSide(painted[std::size_t(tile)]);
    return defaultSide(mass);
}

WarSide Theatre::sideAt(int year, QPointF world) const {
    const int tile = tileAt(world);
    if (tile < 0)
        return WarSide::None;
    if (landMassOf(tile) != NoLandMass)
        return tileSide(year, tile);
    // The search is round: nearestDistance starts at Reach² + 1 = 5, so only squared distances up
    // to 4 count. Land two tiles straight east (4) counts; land two across and one down (5) does
    // not. Strict < keeps the first of equally near tiles in row-major order.
    constexpr int Reach = 2;
    const int column = tile % TilesAcross;
    const int row = tile / TilesAcross;
    int nearest = -1;
    int nearestDistance = Reach * Reach + 1;
    for (int r = std::max(0, row - Reach); r <= std::min(TilesDown - 1, row + Reach); ++r)
        for (int c = std::max(0, column - Reach); c <= std::min(TilesAcross - 1, column + Reach);
             ++c) {
            const int distance = (r - row) * (r - row) + (c - column) * (c - column);
            if (distance < nearestDistance && landMassOf(r * TilesAcross + c) != NoLandMass) {
                nearest = r * TilesAcross + c;
                nearestDistance = distance;
            }
        }
    return nearest < 0 ? WarSide::None : tileSide(year, nearest);
}

SidesByYear Theatre::sidesAt(QPointF world) const {
    SidesByYear sides{};
    for (int year = 0; year < WarYearCount; ++year)
        sides[std::size_t(year)] = sideAt(year, world);
    return sides;
}

std::vector<std::int8_t>& Theatre::correctionsOf(int year) {
    // The year's vector is filled with Unpainted on first use; callers check `year` before
    // calling.
    std::vector<std::int8_t>& painted = corrections[std::size_t(year)];
    if (painted.empty())
        painted.assign(std::size_t(TileCount), Unpainted);
    return painted;
}

bool Theatre::paintLandMass(int year, int landMass, WarSide side) {
    // Only tiles whose side differs are written, so repainting a mass with its current side
    // returns false. A tile painted back to its default side stores that side, not Unpainted.
    if (year < 0 || year >= WarYearCount || landMass < 0 || landMass >= landMassCount())
        return false;
    std::vector<std::int8_t>& painted = correctionsOf(year);
    bool changed = false;
    for (int tile = 0; tile < TileCount; ++tile)
        if (labels[std::size_t(tile)] == landMass && tileSide(year, tile) != side) {
            painted[std::size_t(tile)] = std::int8_t(side);
            changed = true;
        }
    return changed;
}

bool Theatre::paintBrush(int year, QPointF world, int radius, WarSide side) {
    const int centre = tileAt(world);
    if (year < 0 || year >= WarYearCount || centre < 0 || isEmpty() || radius < 0)
        return false;
    const int column = centre % TilesAcross;
    const int row = centre / TilesAcross;
    bool changed = false;
    for (int r = std::max(0, row - radius); r <= std::min(TilesDown - 1, row + radius); ++r)
        for (int c = std::max(0, column - radius); c <= std::min(TilesAcross - 1, column + radius);
             ++c) {
            // A round brush: the tiles whose centres lie within the radius and a half.
            const int tile = r * TilesAcross + c;
            const int distance = (r - row) * (r - row) + (c - column) * (c - column);
            // Squared distances are whole numbers, so > r² + r means beyond (r + ½)² = r² + r + ¼.
            // Radius 1 keeps the whole 3 × 3 square (corners at 2). Radius 2 keeps (2, 1) at 5 and
            // drops the corners at 8.
            if (distance > radius * radius + radius || landMassOf(tile) == NoLandMass ||
                tileSide(year, tile) == side)
                continue;
            // correctionsOf is reached only when a tile changes, so a stroke that changes nothing
            // allocates nothing.
            correctionsOf(year)[std::size_t(tile)] = std::int8_t(side);
            changed = true;
        }
    return changed;
}

void Theatre::clearYear(int year) {
    // An empty vector reads as all defaults; a year out of range is ignored.
    if (year >= 0 && year < WarYearCount)
        corrections[std::size_t(year)].clear();
}

bool Theatre::hasCorrections() const {
    // A year vector that holds only Unpainted, as correctionsOf leaves it, counts as having no
    // corrections.
    return std::any_of(corrections.begin(), corrections.end(), [](const auto& painted) {
        return std::any_of(painted.begin(), painted.end(),
                           [](std::int8_t value) { return value != Unpainted; });
    });
}

// Run-length encodes each year's vector into the format that theatre.h describes. A year with an
// empty vector writes its calendar year alone, and without labels no tile counts as sea.
QString Theatre::toText() const {
    QString text = Header + u'\n';
    for (int year = 0; year < WarYearCount; ++year) {
        text += QString::number(WarYears[std::size_t(year)]);
        const std::vector<std::int8_t>& painted = corrections[std::size_t(year)];
        std::int8_t current = Unpainted;
        int length = 0;
        const auto endRun = [&] {
            if (length > 0)
                text += u' ' + QString::number(length) +
                        (current == Unpainted ? QString() : QString(sideLetter(current)));
        };
        for (int tile = 0; tile < TileCount && !painted.empty(); ++tile) {
            const std::int8_t value = painted[std::size_t(tile)];
            // The sea's value has no effect: it lengthens whatever run it lies in.
            const bool sea = !isEmpty() && labels[std::size_t(tile)] == NoLandMass;
            // A run starts at the first tile (length 0) and goes on while values match or tiles
            // are sea. Example: three Unpainted land tiles, then two German ones, then Unpainted
            // to the end, writes " 3 2g".
            if (sea || value == current || length == 0) {
                // A run's value comes from its first land tile; leading sea keeps the Unpainted
                // start value.
                current = length == 0 && !sea ? value : current;
                ++length;
                continue;
            }
            endRun();
            current = value;
            length = 1;
        }
        // readText leaves tiles after the last run as the default, so dropping a last plain run
        // loses nothing.
        if (current != Unpainted) // a last run of default tiles is left out
            endRun();
        text += u'\n';
    }
    return text;
}

// Parses into `read` and assigns only at the end, so any refusal leaves the current corrections as
// they were. Years without a line end up with empty vectors, which clears their corrections.
QString Theatre::readText(QStringView text) {
    std::array<std::vector<std::int8_t>, WarYearCount> read;
    std::array<bool, WarYearCount> seen{};
    bool headerSeen = false;
    int lineNumber = 0;
    for (QStringView line : text.split(u'\n')) {
        ++lineNumber;
        // trimmed also removes a '\r', so text with CRLF line ends reads the same.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (!headerSeen) {
            if (line != Header)
                return QCoreApplication::translate("Theatre",
                                                   "This is no theatre: its first line is not "
                                                   "\"%1\".")
                    .arg(Header);
            headerSeen = true;
            continue;
        }
        const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
        const auto year =
            std::find(WarYears.begin(), WarYears.end(), words.front().toString().toInt());
        // The length check refuses forms such as "01943", which toInt would still read as a war
        // year.
        if (year == WarYears.end() || words.front().size() != 4)
            return lineProblem(lineNumber, QCoreApplication::translate(
                                               "Theatre", "\"%1\" is not a war year (1940, "
                                                          "1943, 1944 or 1945).")
                                               .arg(words.front()));
        const auto index = std::size_t(year - WarYears.begin());
        if (seen[index])
            return lineProblem(
                lineNumber,
                QCoreApplication::translate("Theatre", "the year %1 comes twice.").arg(*year));
        seen[index] = true;
        qint64 at = 0;
        for (qsizetype w = 1; w < words.size(); ++w) {
            QStringView word = words[w];
            std::int8_t value = Unpainted;
            // SkipEmptyParts leaves no empty word, so back() has a character. A lone letter such
            // as "g" chops to empty and is refused below.
            const QChar last = word.back();
            if (last == u'a' || last == u'g' || last == u'n') {
                value = std::int8_t(last == u'a'   ? WarSide::Allied
                                    : last == u'g' ? WarSide::German
                                                   : WarSide::None);
                word.chop(1);
            }
            // At most six characters and no sign keep the count small, so the qint64 sum below
            // cannot overflow. 999999 passes here and is then refused against TileCount.
            bool number =
                !word.isEmpty() && word.size() <= 6 && word.front() != u'+' && word.front() != u'-';
            const qint64 count = number ? word.toLongLong(&number) : 0;
            if (!number || count <= 0)
                return lineProblem(lineNumber,
                                   QCoreApplication::translate(
                                       "Theatre", "\"%1\" is no run of tiles (a count, then a, g, "
                                                  "n or nothing).")
                                       .arg(words[w]));
            // Runs may end before the last tile but never pass it; at + count equal to TileCount
            // is accepted.
            if (at + count > TileCount)
                return lineProblem(
                    lineNumber, QCoreApplication::translate(
                                    "Theatre", "the runs cover more than the %1 tiles of the map.")
                                    .arg(TileCount));
            // Plain runs only advance `at`. The vector is allocated once a painted run appears, so
            // a line of plain runs leaves the year empty.
            if (value != Unpainted) {
                if (read[index].empty())
                    read[index].assign(std::size_t(TileCount), Unpainted);
                std::fill_n(read[index].begin() + at, count, value);
            }
            at += count;
        }
    }
    // Text made only of blank and comment lines is refused rather than clearing everything.
    if (!headerSeen)
        return QCoreApplication::translate("Theatre", "This is no theatre: it is empty.");
    corrections = std::move(read);
    return {};
}

Theatre readTheatre(const GameFolders& folders) {
    const QString name = QStringLiteral("eaw.tm");
    const QByteArray tiles = folders.readDataFile(name);
    // Because of this length check, readTheatre never relies on the constructor reading missing
    // tiles as land.
    if (tiles.size() < TileCount)
        throw GameFileError(folders.findDataFile(name).path,
                            QCoreApplication::translate(
                                "GameFiles", "file is too short (%1 bytes, the map needs %2)")
                                .arg(tiles.size())
                                .arg(TileCount),
                            {folders.gameFolder(), folders.dataFolder()});
    return Theatre(tiles);
}

std::vector<SidesByYear> targetSides(const Theatre& theatre, const TargetTable& targets) {
    std::vector<SidesByYear> sides;
    // The result is empty for an empty theatre; otherwise it has one entry per record in table
    // order, taken from the record's x and y.
    if (theatre.isEmpty())
        return sides;
    sides.reserve(targets.size());
    for (const TargetRecord& target : targets)
        sides.push_back(theatre.sidesAt(QPointF(target.x(), target.y())));
    return sides;
}

QImage sideTint(const Theatre& theatre, int year) {
    // One pixel per tile: pixel (column, row) is tile row × TilesAcross + column, as tileAt
    // numbers them.
    QImage tint(TilesAcross, TilesDown, QImage::Format_ARGB32_Premultiplied);
    tint.fill(Qt::transparent);
    if (theatre.isEmpty())
        return tint;
    // The image format is premultiplied, so each colour is premultiplied by its alpha of 130
    // before being stored straight into the scan line.
    const QRgb allied = qPremultiply(qRgba(30, 80, 255, 130));
    const QRgb german = qPremultiply(qRgba(240, 20, 20, 130));
    const QRgb nobody = qPremultiply(qRgba(60, 60, 60, 130));
    for (int row = 0; row < TilesDown; ++row) {
        auto* line = reinterpret_cast<QRgb*>(tint.scanLine(row));
        for (int column = 0; column < TilesAcross; ++column) {
            const int tile = row * TilesAcross + column;
            if (theatre.landMassOf(tile) == Theatre::NoLandMass)
                continue;
            const WarSide side = theatre.tileSide(year, tile);
            line[column] = side == WarSide::Allied   ? allied
                           : side == WarSide::German ? german
                                                     : nobody;
        }
    }
    return tint;
}
