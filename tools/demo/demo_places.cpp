#include "demo_game.h"
#include "demo_geography.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace demo {
namespace {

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

// Towns and the kinds of target each holds: R marshalling yards, D docks, B bridge,
// F factory, P power station, W radar station, V flying-bomb site, U fuel depot, K barracks.
struct Town {
    const char* name; // UTF-8
    double lon;
    double lat;
    const char* kinds;
};

constexpr Town kTowns[] = {
    {"London", -0.10, 51.51, "RDPFU"},
    {"Portsmouth", -1.09, 50.80, "DK"},
    {"Southampton", -1.40, 50.91, "DFR"},
    {"Dover", 1.31, 51.13, "DW"},
    {"Folkestone", 1.17, 51.08, "R"},
    {"Canterbury", 1.08, 51.28, "R"},
    {"Chatham", 0.53, 51.38, "DK"},
    {"Brighton", -0.14, 50.83, "R"},
    {"Eastbourne", 0.28, 50.77, "W"},
    {"Plymouth", -4.14, 50.37, "DK"},
    {"Exeter", -3.53, 50.72, "R"},
    {"Bristol", -2.59, 51.45, "DFR"},
    {"Filton", -2.58, 51.51, "F"},
    {"Cardiff", -3.18, 51.48, "DR"},
    {"Swansea", -3.94, 51.62, "DU"},
    {"Birmingham", -1.90, 52.48, "FRP"},
    {"Coventry", -1.51, 52.41, "FR"},
    {"Norwich", 1.30, 52.63, "R"},
    {"Ipswich", 1.16, 52.06, "DR"},
    {"Harwich", 1.28, 51.94, "D"},
    {"Great Yarmouth", 1.73, 52.61, "D"},
    {"Oxford", -1.26, 51.75, "F"},
    {"Reading", -0.97, 51.45, "R"},
    {"Bawdsey", 1.40, 52.01, "W"},
    {"Poling", -0.52, 50.84, "W"},
    {"Ventnor", -1.21, 50.60, "W"},
    {"Maidstone", 0.52, 51.27, "RB"},
    {"Ashford", 0.87, 51.15, "R"},
    {"Tonbridge", 0.27, 51.20, "R"},
    {"Guildford", -0.57, 51.24, "R"},
    {"Aldershot", -0.76, 51.25, "K"},
    {"Salisbury", -1.80, 51.07, "R"},
    {"Weymouth", -2.46, 50.61, "D"},
    {"Poole", -1.98, 50.72, "D"},
    {"Pevensey", 0.34, 50.82, "W"},
    {"Rye", 0.73, 50.95, "W"},
    {"Gloucester", -2.24, 51.86, "RF"},
    {"Swindon", -1.78, 51.56, "R"},
    {"Luton", -0.42, 51.88, "F"},
    {"Cambridge", 0.12, 52.20, "R"},
    {"Peterborough", -0.24, 52.57, "R"},
    {"Leicester", -1.13, 52.64, "R"},
    {"Nottingham", -1.15, 52.95, "RF"},
    {"Derby", -1.48, 52.92, "F"},
    {"Sheffield", -1.47, 53.36, "F"},
    {"Lincoln", -0.54, 53.23, "R"},
    {"Chelmsford", 0.47, 51.73, "F"},
    {"Colchester", 0.90, 51.89, "K"},
    {"Cherbourg", -1.62, 49.63, "DUK"},
    {"Caen", -0.37, 49.18, "RBK"},
    {"Bayeux", -0.70, 49.28, "R"},
    {"Carentan", -1.25, 49.30, "B"},
    {"Saint-Lô", -1.09, 49.12, "R"},
    {"Le Havre", 0.11, 49.49, "DU"},
    {"Rouen", 1.10, 49.44, "DBU"},
    {"Dieppe", 1.08, 49.92, "DW"},
    {"Abbeville", 1.83, 50.11, "RB"},
    {"Amiens", 2.30, 49.89, "RB"},
    {"Boulogne", 1.61, 50.72, "D"},
    {"Calais", 1.86, 50.95, "DR"},
    {"Dunkirk", 2.38, 51.03, "D"},
    {"Saint-Omer", 2.25, 50.75, "RV"},
    {"Lille", 3.06, 50.63, "RFP"},
    {"Arras", 2.78, 50.29, "R"},
    {"Béthune", 2.64, 50.53, "R"},
    {"Paris", 2.35, 48.86, "RP"},
    {"Billancourt", 2.24, 48.83, "F"},
    {"Creil", 2.48, 49.26, "RB"},
    {"Beauvais", 2.08, 49.43, "R"},
    {"Compiègne", 2.83, 49.42, "B"},
    {"Reims", 4.03, 49.26, "R"},
    {"Brest", -4.49, 48.39, "DK"},
    {"Saint-Malo", -2.00, 48.65, "D"},
    {"Chartres", 1.49, 48.45, "R"},
    {"Évreux", 1.15, 49.02, "R"},
    {"Vernon", 1.48, 49.09, "B"},
    {"Mantes", 1.72, 48.99, "B"},
    {"Ostend", 2.92, 51.22, "D"},
    {"Bruges", 3.22, 51.21, "R"},
    {"Ghent", 3.72, 51.05, "RP"},
    {"Antwerp", 4.40, 51.22, "DRU"},
    {"Brussels", 4.35, 50.85, "R"},
    {"Liège", 5.57, 50.63, "RBF"},
    {"Namur", 4.87, 50.47, "B"},
    {"Charleroi", 4.44, 50.41, "RF"},
    {"Mons", 3.95, 50.45, "R"},
    {"Rotterdam", 4.48, 51.92, "DRU"},
    {"Amsterdam", 4.90, 52.37, "DF"},
    {"The Hague", 4.30, 52.08, "V"},
    {"IJmuiden", 4.60, 52.46, "DF"},
    {"Utrecht", 5.12, 52.09, "R"},
    {"Eindhoven", 5.47, 51.44, "F"},
    {"Nijmegen", 5.87, 51.84, "B"},
    {"Arnhem", 5.91, 51.98, "B"},
    {"Maastricht", 5.69, 50.85, "B"},
    {"Groningen", 6.57, 53.22, "R"},
    {"Emden", 7.21, 53.37, "DU"},
    {"Bremen", 8.80, 53.08, "DFRU"},
    {"Oldenburg", 8.21, 53.14, "R"},
    {"Osnabrück", 8.05, 52.28, "R"},
    {"Münster", 7.63, 51.96, "R"},
    {"Hamm", 7.82, 51.68, "R"},
    {"Dortmund", 7.47, 51.51, "RFP"},
    {"Essen", 7.01, 51.46, "FR"},
    {"Duisburg", 6.76, 51.43, "DR"},
    {"Gelsenkirchen", 7.09, 51.52, "UP"},
    {"Düsseldorf", 6.77, 51.23, "RB"},
    {"Wuppertal", 7.18, 51.26, "R"},
    {"Köln", 6.96, 50.94, "RBF"},
    {"Bonn", 7.10, 50.73, "B"},
    {"Koblenz", 7.59, 50.36, "RB"},
    {"Remagen", 7.23, 50.58, "B"},
    {"Aachen", 6.08, 50.78, "RK"},
    {"Trier", 6.64, 49.75, "R"},
    {"Saarbrücken", 6.99, 49.24, "RF"},
    {"Mainz", 8.27, 50.00, "B"},
    {"Frankfurt", 8.68, 50.11, "RF"},
    {"Mannheim", 8.47, 49.49, "RFP"},
    {"Ludwigshafen", 8.43, 49.48, "FU"},
    {"Karlsruhe", 8.40, 49.01, "R"},
    {"Kassel", 9.48, 51.31, "F"},
    {"Hannover", 9.73, 52.37, "RFU"},
    {"Paderborn", 8.75, 51.72, "R"},
    {"Bielefeld", 8.53, 52.02, "B"},
    {"Schweinfurt", 10.23, 50.05, "F"},
    {"Metz", 6.18, 49.12, "RK"},
    {"Nancy", 6.18, 48.69, "R"},
    {"Strasbourg", 7.75, 48.58, "RB"},
    {"Luxembourg", 6.13, 49.61, "R"},
    {"Cambrai", 3.24, 50.18, "R"},
    {"Valenciennes", 3.52, 50.36, "R"},
    {"Douai", 3.08, 50.37, "R"},
    {"Lens", 2.83, 50.43, "P"},
    {"Saint-Quentin", 3.29, 49.85, "R"},
    {"Laon", 3.62, 49.56, "R"},
    {"Soissons", 3.32, 49.38, "B"},
    {"Lisieux", 0.23, 49.15, "R"},
    {"Falaise", -0.20, 48.89, "R"},
    {"Argentan", -0.02, 48.74, "R"},
    {"Alençon", 0.09, 48.43, "R"},
    {"Vire", -0.89, 48.84, "R"},
    {"Avranches", -1.36, 48.68, "B"},
    {"Coutances", -1.44, 49.05, "R"},
    {"Valognes", -1.47, 49.51, "R"},
    {"Dreux", 1.37, 48.74, "R"},
    {"Versailles", 2.13, 48.80, "K"},
    {"Saint-Denis", 2.36, 48.94, "P"},
    {"Juvisy", 2.38, 48.69, "R"},
    {"Trappes", 1.99, 48.78, "R"},
    {"Le Tréport", 1.37, 50.06, "D"},
    {"Fécamp", 0.37, 49.76, "W"},
    {"Siracourt", 2.26, 50.37, "V"},
    {"Hesdin", 2.04, 50.37, "V"},
    {"Montreuil", 1.76, 50.46, "V"},
    {"Doullens", 2.34, 50.16, "V"},
    {"Fruges", 2.13, 50.51, "V"},
    {"Auxi-le-Château", 2.12, 50.23, "V"},
    {"Leuven", 4.70, 50.88, "R"},
    {"Mechelen", 4.48, 51.03, "R"},
    {"Hasselt", 5.34, 50.93, "R"},
    {"Tournai", 3.39, 50.61, "B"},
    {"Kortrijk", 3.26, 50.83, "R"},
    {"Breda", 4.78, 51.59, "R"},
    {"'s-Hertogenbosch", 5.30, 51.69, "R"},
    {"Venlo", 6.17, 51.37, "B"},
    {"Zwolle", 6.09, 52.51, "R"},
    {"Deventer", 6.16, 52.25, "B"},
    {"Hengelo", 6.79, 52.27, "F"},
    {"Den Helder", 4.76, 52.95, "D"},
    {"Vlissingen", 3.57, 51.45, "DW"},
    {"Dordrecht", 4.67, 51.81, "B"},
    {"Moerdijk", 4.63, 51.70, "B"},
    {"Wesel", 6.62, 51.66, "B"},
    {"Emmerich", 6.25, 51.83, "B"},
    {"Krefeld", 6.56, 51.33, "R"},
    {"Mönchengladbach", 6.44, 51.19, "R"},
    {"Jülich", 6.36, 50.92, "K"},
    {"Düren", 6.48, 50.80, "R"},
    {"Bochum", 7.22, 51.48, "F"},
    {"Oberhausen", 6.85, 51.47, "U"},
    {"Leverkusen", 6.98, 51.03, "F"},
    {"Siegen", 8.02, 50.87, "R"},
    {"Giessen", 8.68, 50.58, "R"},
    {"Darmstadt", 8.65, 49.87, "R"},
    {"Kaiserslautern", 7.77, 49.44, "R"},
    {"Worms", 8.36, 49.63, "B"},
    {"Hanau", 8.92, 50.13, "R"},
    {"Aschaffenburg", 9.15, 49.97, "R"},
    {"Würzburg", 9.93, 49.79, "R"},
    {"Heilbronn", 9.22, 49.14, "R"},
    {"Stuttgart", 9.18, 48.78, "FR"},
    {"Pforzheim", 8.70, 48.89, "R"},
    {"Göttingen", 9.93, 51.54, "R"},
    {"Hildesheim", 9.95, 52.15, "R"},
    {"Minden", 8.92, 52.29, "B"},
    {"Delmenhorst", 8.63, 53.05, "F"},
    {"Lingen", 7.32, 52.52, "U"},
    {"Nienburg", 9.21, 52.64, "B"},
};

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

constexpr int kHomeBaseRecord = 95;
constexpr int kDefaultTargetRecord = 127;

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
    for (int radius = 0; radius < 40; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != radius)
                    continue;
                const int c = std::clamp(column + dx, 0, geo::Columns - 1);
                const int r = std::clamp(row + dy, 0, geo::Rows - 1);
                const geo::LonLat centre = geo::tileCentre(c, r);
                if (geo::isLand(centre))
                    return radius == 0 && c == column && r == row ? p : centre;
            }
    return p;
}

// Every target in record order, with record 95 an airfield and 127 the default target.
std::vector<NamedSpot> spots() {
    std::vector<NamedSpot> airfields;
    for (const Place& a : kAirfields)
        airfields.push_back({QString::fromUtf8(a.name), a.lon, a.lat, true});
    std::vector<NamedSpot> others;
    for (const Town& town : kTowns) {
        int k = 0;
        for (const char* c = town.kinds; *c != 0; ++c, ++k) {
            const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                           [c](const Kind& x) { return x.code == *c; });
            // Spread a town's targets round its centre so that their circles do not overlap.
            const double angle = 2.4 * k;
            const double reach = k == 0 ? 0.0 : 0.035 + 0.01 * k;
            others.push_back({QString::fromUtf8(town.name) + QLatin1String(kind->suffix),
                              town.lon + reach * std::cos(angle) / 0.63,
                              town.lat + reach * std::sin(angle), false});
        }
    }
    for (const Place& p : kLandmarks)
        others.push_back({QString::fromUtf8(p.name), p.lon, p.lat, false});

    // Interleave: one airfield after every few other targets, as in a game's own file.
    std::vector<NamedSpot> all;
    const std::size_t step = others.size() / airfields.size() + 1;
    std::size_t a = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i % step == 0 && a < airfields.size())
            all.push_back(airfields[a++]);
        all.push_back(others[i]);
    }
    while (a < airfields.size())
        all.push_back(airfields[a++]);

    const auto place = [&all](const QString& name, std::size_t record) {
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&name](const NamedSpot& s) { return s.name == name; });
        std::iter_swap(it, all.begin() + static_cast<std::ptrdiff_t>(record));
    };
    place(QStringLiteral("Manston Airfield"), kHomeBaseRecord);
    place(QStringLiteral("Rouen-Sotteville Marshalling Yards"), kDefaultTargetRecord);
    return all;
}

} // namespace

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

QStringList weaponNames() {
    return {".303 Browning MG", ".50 Browning M2",  "20mm Hispano cannon", "MG 17",
            "MG 131",           "MG 151/20 cannon", "MK 108 30mm cannon",  "250 lb GP bomb",
            "500 lb GP bomb",   "1000 lb GP bomb",  "SC 250 bomb",         "SC 500 bomb",
            "SC 1000 bomb",     "RP-3 rocket",      "M8 rocket",           "WGr 21 rocket",
            "Drop tank",        "Cannon pod"};
}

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

std::vector<int> airfieldTargets() {
    std::vector<int> records;
    const std::vector<NamedSpot> all = spots();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].airfield)
            records.push_back(static_cast<int>(i));
    return records;
}

} // namespace demo
