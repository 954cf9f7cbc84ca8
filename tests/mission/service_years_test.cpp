// SPDX-License-Identifier: GPL-3.0-or-later
// The service years of the period's aircraft: the built-in table over the demo game's names,
// loose matching of names, and a player's lines added to it.
#include "demo_game.h"
#include "service_years.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceYears, KnowsEveryAircraftOfTheDemoGame) {
    const ServiceYears table = ServiceYears::builtIn();
    const struct {
        const char* name;
        int first, last;
    } expected[] = {
        {"P-38J Lightning", 1943, 1945},   {"P-47C Thunderbolt", 1943, 1944},
        {"P-47D Thunderbolt", 1943, 1945}, {"P-51B Mustang", 1943, 1945},
        {"P-51D Mustang", 1944, 1945},     {"B-17G Flying Fortress", 1943, 1945},
        {"B-24J Liberator", 1943, 1945},   {"B-26B Marauder", 1942, 1945},
        {"A-20G Havoc", 1944, 1945},       {"Spitfire Mk IX", 1942, 1945},
        {"Hurricane Mk IIC", 1941, 1944},  {"Spitfire Mk XIV", 1944, 1945},
        {"Typhoon Mk IB", 1941, 1945},     {"Tempest Mk V", 1944, 1945},
        {"Mosquito FB Mk VI", 1943, 1945}, {"Lancaster B Mk I", 1942, 1945},
        {"Bf 109G-6", 1943, 1945},         {"Bf 109G-14", 1944, 1945},
        {"Bf 109K-4", 1944, 1945},         {"Fw 190A-8", 1944, 1945},
        {"Fw 190D-9", 1944, 1945},         {"Me 262A-1a", 1944, 1945},
        {"Me 410A-1", 1943, 1944},         {"Bf 110G-4", 1942, 1945},
        {"Ju 88A-4", 1939, 1945},          {"Ju 88C-6", 1942, 1945},
        {"He 111H-16", 1942, 1944},        {"Do 217E-2", 1941, 1944},
        {"Ju 87D Stuka", 1941, 1945},      {"Ar 234B Blitz", 1944, 1945},
    };
    const QStringList names = demo::aircraftNames();
    ASSERT_EQ(names.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(names[i], QString::fromUtf8(expected[i].name));
        EXPECT_EQ(table.of(names[i]), (ServiceSpan{expected[i].first, expected[i].last}));
    }
}

TEST(ServiceYears, NamesMatchLoosely) {
    const ServiceYears table = ServiceYears::builtIn();
    const struct {
        const char* name;
        std::optional<ServiceSpan> span;
    } cases[] = {
        {"Me 109G-6", ServiceSpan{1943, 1945}},   // Bf and Me are one maker's name
        {"BF-109 g6", ServiceSpan{1943, 1945}},   // case, punctuation, spacing
        {"Bf109E-4", ServiceSpan{1939, 1942}},    // digits and letters apart
        {"Me 110 C", ServiceSpan{1939, 1941}},    //
        {"Spitfire IX", ServiceSpan{1942, 1945}}, // "Mk" left out
        {"Spitfire Mark IXe", ServiceSpan{1942, 1945}},
        {"spitfire mk. ix", ServiceSpan{1942, 1945}},
        {"Spitfire Mk I", ServiceSpan{1938, 1941}},    // not Mk IX
        {"Spitfire Mk IV", std::nullopt},              // no mark of that number
        {"Mosquito B Mk IV", ServiceSpan{1941, 1945}}, // the type, no mark listed
        {"Me 262", ServiceSpan{1944, 1945}},
        {"Me 2620", std::nullopt}, // whole words only
        {"Zero", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table.of(QString::fromUtf8(c.name)), c.span);
    }
    EXPECT_TRUE(table.inService(QStringLiteral("Zero"), 1940)); // unknown: no years to break
    EXPECT_FALSE(table.inService(QStringLiteral("Me 262A-1a"), 1943));
}

TEST(ServiceYears, APlayersLinesExtendAndCorrectTheTable) {
    ServiceYears table = ServiceYears::builtIn();
    QStringList unread;
    table.add(QStringLiteral("# my corrections\n"
                             "1942 1943 ME-410\n" // the same type, spelt otherwise
                             "1943 1945 Yak-9\n"  // a new one
                             "\n"
                             "1945 1943 Ta 152\n" // last before first
                             "nineteen Ta 152\n"),
              &unread);
    EXPECT_EQ(table.of(QStringLiteral("Me 410A-1")), (ServiceSpan{1942, 1943}));
    EXPECT_EQ(table.of(QStringLiteral("Yak-9D")), (ServiceSpan{1943, 1945}));
    EXPECT_EQ(table.of(QStringLiteral("Ta 152H")), std::nullopt);
    EXPECT_EQ(unread, (QStringList{QStringLiteral("line 5: 1945 1943 Ta 152"),
                                   QStringLiteral("line 6: nineteen Ta 152")}));
}

} // namespace
