// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"
#include "target_database.h"
#include "war_side.h"

#include <QByteArrayView>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

// Who holds which ground in which war year. The land masses are the 4-connected groups of land
// tiles of the tile map "eaw.tm" (tile type = byte mod 64; type 2 is sea). By default the
// largest land mass is held by the German side and every other by the Allies, in every year;
// the user paints corrections per year, on whole land masses or tile by tile (Allied, German
// or nobody). Sea tiles never have a side.
//
// The corrections travel as a small text (the user's settings keep it per game folder, and it
// is exported and imported to share):
//
//     sortie-maker theatre 1
//     1940
//     1943
//     1944 61250 12g 628 14g 626 3a
//     1945
//
// After the header, one line per war year: the year, then runs over the tiles in row order
// (row 0 first, 640 tiles a row): "N" is N tiles left as the land mass default, "Na", "Ng",
// "Nn" N tiles painted Allied, German or nobody's. Tiles after the last run are left as the
// default; a year without a line has no corrections. Empty lines and lines starting with '#'
// are passed over. A sea tile's value has no effect, so runs run on across the sea.
class Theatre {
public:
    static constexpr int NoLandMass = -1;

    Theatre() = default; // no terrain: no land, no sides
    // Labels the land masses of `tileMap` (at least 204800 tiles; missing tiles read as land
    // of type 0, as the map draws them).
    explicit Theatre(QByteArrayView tileMap);

    [[nodiscard]] bool isEmpty() const { return labels.empty(); }
    [[nodiscard]] int landMassCount() const { return int(sizes.size()); }
    // The land mass of tile 0..204799, NoLandMass for the sea.
    [[nodiscard]] int landMassOf(int tile) const;
    [[nodiscard]] int landMassSize(int landMass) const { return sizes[std::size_t(landMass)]; }
    [[nodiscard]] int largestLandMass() const { return largest; }
    // The tile under a world position, -1 outside the frame.
    [[nodiscard]] static int tileAt(QPointF world);

    // The side holding a tile in war year `year` (0..3), painted or by default.
    [[nodiscard]] WarSide tileSide(int year, int tile) const;
    // The side holding a world position: the tile under it or, when that is sea (a harbour,
    // a coastal battery), the nearest land tile within two tiles of it; None beyond.
    [[nodiscard]] WarSide sideAt(int year, QPointF world) const;
    [[nodiscard]] SidesByYear sidesAt(QPointF world) const;

    // Paints a whole land mass, or the land tiles within `radius` tiles of the tile under
    // `world` (0: that tile alone). Whether anything changed.
    bool paintLandMass(int year, int landMass, WarSide side);
    bool paintBrush(int year, QPointF world, int radius, WarSide side);
    // Takes back the corrections of one year.
    void clearYear(int year);
    [[nodiscard]] bool hasCorrections() const;

    // The corrections as the text above, and back: readText replaces them all and returns an
    // empty text, or refuses damaged text with the line and what is wrong, changing nothing.
    [[nodiscard]] QString toText() const;
    [[nodiscard]] QString readText(QStringView text);

private:
    static constexpr std::int8_t Unpainted = -2;
    [[nodiscard]] WarSide defaultSide(int landMass) const;
    std::vector<std::int8_t>& correctionsOf(int year);

    std::vector<int> labels; // per tile: its land mass, NoLandMass for the sea
    std::vector<int> sizes;  // tiles per land mass
    int largest = NoLandMass;
    // Per war year and tile: Unpainted or a WarSide; an empty vector paints nothing.
    std::array<std::vector<std::int8_t>, WarYearCount> corrections;
};

// The theatre of a game folder's terrain: its tile map read by the lookup rule. Throws
// GameFileError when "eaw.tm" is missing, unreadable or shorter than 204800 tiles.
[[nodiscard]] Theatre readTheatre(const GameFolders& folders);

// Every target record's sides by war year, by record index; empty for an empty theatre.
[[nodiscard]] std::vector<SidesByYear> targetSides(const Theatre& theatre,
                                                   const TargetTable& targets);

// The sides of one year as a 640 x 320 picture, a pixel per tile: Allied land translucent
// blue, German land translucent red, land held by nobody translucent grey, the sea clear.
[[nodiscard]] QImage sideTint(const Theatre& theatre, int year);
