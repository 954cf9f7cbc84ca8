// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_game.h"
#include "demo_geography.h"
#include "demo_towns.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace demo {
namespace {

// Position in decimal degrees, east and north positive.
struct Place {
    const char* name; // UTF-8
    double lon;
    double lat;
};

// Airfields of both sides, with their real positions.
constexpr Place kAirfields[] = {
    {"Manston Airfield", 1.35, 51.34},
    {"Biggin Hill Airfield", 0.03, 51.33},
    {"Hawkinge Airfield", 1.15, 51.11},
    {"Lympne Airfield", 1.02, 51.08},
    {"Kenley Airfield", -0.09, 51.30},
    {"Croydon Airfield", -0.12, 51.36},
    {"Tangmere Airfield", -0.71, 50.85},
    {"Westhampnett Airfield", -0.76, 50.86},
    {"Ford Airfield", -0.58, 50.82},
    {"Thorney Island Airfield", -0.92, 50.82},
    {"Middle Wallop Airfield", -1.57, 51.14},
    {"Warmwell Airfield", -2.34, 50.69},
    {"Detling Airfield", 0.57, 51.30},
    {"Eastchurch Airfield", 0.85, 51.40},
    {"Rochford Airfield", 0.69, 51.57},
    {"Hornchurch Airfield", 0.20, 51.54},
    {"North Weald Airfield", 0.15, 51.72},
    {"Debden Airfield", 0.27, 51.99},
    {"Duxford Airfield", 0.13, 52.09},
    {"Martlesham Heath Airfield", 1.27, 52.06},
    {"Northolt Airfield", -0.42, 51.55},
    {"Gravesend Airfield", 0.40, 51.42},
    {"West Malling Airfield", 0.40, 51.27},
    {"Coltishall Airfield", 1.36, 52.75},
    {"Wattisham Airfield", 0.96, 52.13},
    {"Bassingbourn Airfield", -0.06, 52.10},
    {"Thorpe Abbotts Airfield", 1.22, 52.39},
    {"Polebrook Airfield", -0.39, 52.48},
    {"Exeter Airfield", -3.41, 50.73},
    {"St Eval Airfield", -4.99, 50.48},
    {"Caen-Carpiquet Airfield", -0.45, 49.18},
    {"Abbeville-Drucat Airfield", 1.83, 50.14},
    {"St Omer-Longuenesse Airfield", 2.26, 50.73},
    {"Lille-Vendeville Airfield", 3.09, 50.56},
    {"Beauvais-Tillé Airfield", 2.11, 49.45},
    {"Evreux-Fauville Airfield", 1.22, 49.03},
    {"Cormeilles-en-Vexin Airfield", 2.04, 49.10},
    {"Villacoublay Airfield", 2.19, 48.77},
    {"Le Bourget Airfield", 2.44, 48.96},
    {"Creil Airfield", 2.52, 49.25},
    {"Amiens-Glisy Airfield", 2.39, 49.87},
    {"Poix Airfield", 1.98, 49.79},
    {"Vitry-en-Artois Airfield", 3.03, 50.34},
    {"Cambrai-Epinoy Airfield", 3.15, 50.23},
    {"Maupertus Airfield", -1.47, 49.65},
    {"Morlaix Airfield", -3.84, 48.60},
    {"Dinard Airfield", -2.08, 48.59},
    {"Brussels-Melsbroek Airfield", 4.49, 50.90},
    {"Chièvres Airfield", 3.83, 50.58},
    {"Florennes Airfield", 4.65, 50.24},
    {"Sint-Truiden Airfield", 5.20, 50.79},
    {"Schiphol Airfield", 4.76, 52.31},
    {"Eindhoven Airfield", 5.37, 51.45},
    {"Gilze-Rijen Airfield", 4.93, 51.57},
    {"Venlo Airfield", 6.21, 51.38},
    {"Twente Airfield", 6.89, 52.27},
    {"Leeuwarden Airfield", 5.76, 53.23},
    {"Deelen Airfield", 5.87, 52.06},
    {"Volkel Airfield", 5.69, 51.66},
    {"Rheine-Hopsten Airfield", 7.54, 52.34},
    {"Münster-Handorf Airfield", 7.70, 51.99},
    {"Wunstorf Airfield", 9.43, 52.46},
    {"Köln-Wahn Airfield", 7.14, 50.87},
    {"Bonn-Hangelar Airfield", 7.16, 50.77},
    {"Wiesbaden-Erbenheim Airfield", 8.33, 50.05},
    {"Rhein-Main Airfield", 8.57, 50.03},
    {"Achmer Airfield", 7.93, 52.38},
    {"Quakenbrück Airfield", 7.93, 52.66},
};

// Maps one letter of a town's kinds string to the suffix added to the town's name. 'D' turns a
// town into "<town> Docks".
struct Kind {
    char code;
    const char* suffix;
};

constexpr Kind kKinds[] = {
    {'R', " Marshalling Yards"}, {'D', " Docks"},         {'B', " Bridge"},
    {'F', " Factory"},           {'P', " Power Station"}, {'W', " Radar Station"},
    {'V', " V-1 Launch Site"},   {'U', " Fuel Depot"},    {'K', " Barracks"},
};

// Targets with names of their own.
constexpr Place kLandmarks[] = {
    {"Rouen-Sotteville Marshalling Yards", 1.09, 49.41},
    {"Pegasus Bridge", -0.27, 49.24},
    {"Pointe du Hoc Battery", -0.99, 49.39},
    {"Merville Battery", -0.20, 49.27},
    {"Mimoyecques Fortress", 1.76, 50.86},
    {"Eperlecques Bunker", 2.18, 50.83},
    {"Wizernes Dome", 2.24, 50.71},
    {"Möhne Dam", 8.06, 51.49},
    {"Eder Dam", 9.06, 51.18},
    {"Sorpe Dam", 7.97, 51.35},
    {"Krupp Works", 6.98, 51.45},
    {"Schweinfurt Ball Bearing Works", 10.21, 50.04},
    {"Philips Works", 5.46, 51.45},
    {"Dortmund-Ems Canal Aqueduct", 7.64, 52.33},
    {"Bielefeld Viaduct", 8.58, 51.98},
    {"Bruneval Radar Station", 0.16, 49.67},
    {"Gien Bridge", 2.63, 48.69},
};

// Record indices in the order spots() returns. spots() swaps the named places into these two
// slots, so both must stay below the total number of spots.
constexpr int kHomeBaseRecord = 95;
constexpr int kDefaultTargetRecord = 127;

// The airfield flag travels with the spot through the interleaving and swaps, which is how
// airfieldTargets finds airfield records afterwards.
struct NamedSpot {
    QString name;
    double lon;
    double lat;
    bool airfield;
};

// The point itself when its tile is land, else the centre of the nearest land tile.
geo::LonLat onLand(geo::LonLat p) {
    const int column = geo::columnOf(p.lon);
    const int row = geo::rowOf(p.lat);
    // Searches square rings of growing radius around the point's tile. Within a ring, the first
    // land tile in row-then-column scan order wins. Up to 39 rings are tried.
    for (int radius = 0; radius < 40; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                // Cells inside the ring were already tested at a smaller radius, so only the
                // ring's edge is checked.
                if (std::max(std::abs(dx), std::abs(dy)) != radius)
                    continue;
                // Clamping keeps lookups inside the grid, so near an edge the same border tile can
                // be tested several times. If the point lies off the grid, even radius 0 lands on
                // a border tile, whose centre is then returned instead of p.
                const int c = std::clamp(column + dx, 0, geo::Columns - 1);
                const int r = std::clamp(row + dy, 0, geo::Rows - 1);
                const geo::LonLat centre = geo::tileCentre(c, r);
                if (geo::isLand(centre))
                    return radius == 0 && c == column && r == row ? p : centre;
            }
    // With no land within the search, the point is returned unchanged, even over sea.
    return p;
}

// Every target in record order, with record 95 an airfield and 127 the default target.
std::vector<NamedSpot> spots() {
    std::vector<NamedSpot> airfields;
    for (const Place& a : kAirfields)
        airfields.push_back({QString::fromUtf8(a.name), a.lon, a.lat, true});
    std::vector<NamedSpot> others;
    for (const Town& town : towns()) {
        int k = 0;
        // k numbers a town's targets in the order of its kind letters, one target per letter.
        for (const char* c = town.kinds; *c != 0; ++c, ++k) {
            const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                           [c](const Kind& x) { return x.code == *c; });
            // Spread a town's targets round its centre so that their circles do not overlap.
            const double angle = 2.4 * k;
            // The first target sits on the town centre. Later ones step 2.4 radians round it at a
            // growing distance: k = 1 is 0.045 degrees out at 2.4 rad, and k = 2 is 0.055 degrees
            // out at 4.8 rad. Dividing the longitude offset by 0.63 evens out the spacing, since a
            // degree of longitude is shorter.
            const double reach = k == 0 ? 0.0 : 0.035 + 0.01 * k;
            others.push_back({QString::fromUtf8(town.name) + QLatin1String(kind->suffix),
                              town.lon + reach * std::cos(angle) / 0.63,
                              town.lat + reach * std::sin(angle), false});
        }
    }
    // Landmarks follow all town targets.
    for (const Place& p : kLandmarks)
        others.push_back({QString::fromUtf8(p.name), p.lon, p.lat, false});

    // Interleave: one airfield after every few other targets, as in a game's own file.
    std::vector<NamedSpot> all;
    // The +1 keeps the step at least 1, so the modulo never divides by zero when there are fewer
    // other targets than airfields. For example, 200 others over the 68 airfields gives a step of
    // 3, with an airfield before others 0, 3, 6 and so on. Any airfields left over are appended at
    // the end.
    const std::size_t step = others.size() / airfields.size() + 1;
    std::size_t a = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i % step == 0 && a < airfields.size())
            all.push_back(airfields[a++]);
        all.push_back(others[i]);
    }
    while (a < airfields.size())
        all.push_back(airfields[a++]);

    // Swaps the spot with this name into the given record; the spot that was there moves to the
    // named one's old slot. The name must exist and the record must be in range.
    const auto place = [&all](const QString& name, std::size_t record) {
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&name](const NamedSpot& s) { return s.name == name; });
        std::iter_swap(it, all.begin() + static_cast<std::ptrdiff_t>(record));
    };
    // Manston goes first. Rouen's later swap cannot disturb record 95, because Manston now holds
    // it and 127 is a different slot.
    place(QStringLiteral("Manston Airfield"), kHomeBaseRecord);
    place(QStringLiteral("Rouen-Sotteville Marshalling Yards"), kDefaultTargetRecord);
    return all;
}

} // namespace

// 30 names in a fixed order, indexed as the group comments show.
QStringList aircraftNames() {
    return {// United States, 0-8
            "P-38J Lightning", "P-47C Thunderbolt", "P-47D Thunderbolt", "P-51B Mustang",
            "P-51D Mustang", "B-17G Flying Fortress", "B-24J Liberator", "B-26B Marauder",
            "A-20G Havoc",
            // Britain, 9-15
            "Spitfire Mk IX", "Hurricane Mk IIC", "Spitfire Mk XIV", "Typhoon Mk IB",
            "Tempest Mk V", "Mosquito FB Mk VI", "Lancaster B Mk I",
            // Germany, 16-29
            "Bf 109G-6", "Bf 109G-14", "Bf 109K-4", "Fw 190A-8", "Fw 190D-9", "Me 262A-1a",
            "Me 410A-1", "Bf 110G-4", "Ju 88A-4", "Ju 88C-6", "He 111H-16", "Do 217E-2",
            "Ju 87D Stuka", "Ar 234B Blitz"};
}

// 18 names in a fixed order, built afresh on each call.
QStringList weaponNames() {
    return {".303 Browning missionRecord",
            ".50 Browning M2",
            "20mm Hispano cannon",
            "missionRecord 17",
            "missionRecord 131",
            "missionRecord 151/20 cannon",
            "MK 108 30mm cannon",
            "250 lb GP bomb",
            "500 lb GP bomb",
            "1000 lb GP bomb",
            "SC 250 bomb",
            "SC 500 bomb",
            "SC 1000 bomb",
            "RP-3 rocket",
            "M8 rocket",
            "WGr 21 rocket",
            "Drop tank",
            "Cannon pod"};
}

// Sorting is case-insensitive and keeps duplicates. spots() is rebuilt on each call.
QStringList targetNames() {
    QStringList names;
    for (const NamedSpot& s : spots())
        names << s.name;
    // Alphabetical, so that a record's name index differs from its record index.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

// One Target per spot in record order. Each holds the spot's world position, moved onto land
// first, and the position of its name in the sorted list. A record whose name sorts third gets
// name index 2. Names and records match only because both lists come from spots() and it returns
// the same sequence each time.
std::vector<Target> targets() {
    const QStringList names = targetNames();
    QHash<QString, int> index;
    for (int i = 0; i < names.size(); ++i)
        index.insert(names[i], i);
    std::vector<Target> result;
    for (const NamedSpot& s : spots()) {
        const geo::LonLat p = onLand({s.lon, s.lat});
        result.push_back({geo::worldX(p.lon), geo::worldY(p.lat), index.value(s.name)});
    }
    return result;
}

// Record indices of every airfield spot, in ascending order. This includes 95, and any airfield
// moved by the swaps, since the flag moves with the spot.
std::vector<int> airfieldTargets() {
    std::vector<int> records;
    const std::vector<NamedSpot> all = spots();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].airfield)
            records.push_back(static_cast<int>(i));
    return records;
}

} // namespace demo
