// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_encoder.h"
#include "option_groups.h"
#include "windows1252.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

// Byte numbers (1-based) where two records differ.
std::vector<int> differingBytes(const MissionRecord& a, const MissionRecord& b) {
    // Collects the 1-based numbers in ascending order, so a result can be compared directly with a
    // literal such as {10}; identical records give an empty vector.
    std::vector<int> bytes;
    for (int n = 1; n <= MissionRecord::Size; ++n)
        if (a.at(n) != b.at(n))
            bytes.push_back(n);
    return bytes;
}

// Checks every byte: the listed ones hold their value, all others are 0.
void expectRecord(const MissionRecord& record, const std::map<int, int>& nonZero) {
    // Walks every byte of the record rather than only the listed ones, so a stray non-zero byte
    // anywhere fails, and the failure names the byte number.
    for (int n = 1; n <= MissionRecord::Size; ++n) {
        const auto it = nonZero.find(n);
        EXPECT_EQ(record.at(n), it == nonZero.end() ? 0 : it->second) << "byte " << n;
    }
}

// Default MissionChoices must encode to exactly these non-zero bytes plus the description text;
// every other byte of the record must be 0.
TEST(EncodeMission, StartUpChoicesGiveTheGoldenRecord) {
    std::map<int, int> expected = {{5, 101},  {6, 2},     {8, 170}, {10, 128}, {273, 1},
                                   {285, 1},  {289, 127}, {293, 4}, {301, 95}, {305, 10},
                                   {321, 16}, {325, 19},  {357, 9}};
    // The start-up description is plain ASCII, so each of its 11 characters is its own byte value
    // and lands at byte 13 + i, filling bytes 13 to 23.
    const QByteArray description = "New Mission";
    for (int i = 0; i < description.size(); ++i)
        expected[13 + i] = description[i];

    expectRecord(encodeMission(MissionChoices{}), expected);
}

// The golden record holds 128 in byte 10 for an air start; a ground start must turn that single
// byte to 0 and touch nothing else.
TEST(EncodeMission, GroundStartChangesOnlyByte10) {
    MissionChoices ground;
    ground.groundStart = true;
    const MissionRecord record = encodeMission(ground);

    EXPECT_EQ(differingBytes(record, encodeMission(MissionChoices{})), std::vector<int>{10});
    EXPECT_EQ(record.at(10), 0);
}

// Each aircraft slot owns a 4-byte field stored low byte first: slot 1 at 305, slot 2 at 321, slot
// 3 at 325 and slot 0 at 357. None is written as -2 (254 255 255 255) and Random as -1 (255 255
// 255 255).
TEST(EncodeMission, AircraftCodes) {
    struct Case {
        std::size_t slot;
        int type;
        int firstByte;
        std::vector<int> bytes; // the field from firstByte on
    };
    const Case cases[] = {
        {1, NoneAircraft, 305, {254, 255, 255, 255}},
        {1, RandomAircraft, 305, {255, 255, 255, 255}},
        {1, 29, 305, {29, 0, 0, 0}},
        {1, 0, 305, {0, 0, 0, 0}},
        {2, NoneAircraft, 321, {254, 255, 255, 255}},
        {2, RandomAircraft, 321, {255, 255, 255, 255}},
        {3, NoneAircraft, 325, {254, 255, 255, 255}},
        {3, 29, 325, {29, 0, 0, 0}},
        {0, 29, 357, {29, 0, 0, 0}},
        {0, 0, 357, {0, 0, 0, 0}},
        // A slot holding no list position leaves its field 0.
        {1, -1, 305, {0, 0, 0, 0}},
        {2, 32, 321, {0, 0, 0, 0}},
        {0, 32, 357, {0, 0, 0, 0}},
    };
    // Baseline for checking that setting one slot changes bytes only inside that slot's own 4-byte
    // field.
    const MissionRecord startUp = encodeMission(MissionChoices{});
    for (const Case& c : cases) {
        MissionChoices choices;
        choices.aircraftType[c.slot] = c.type;
        const MissionRecord record = encodeMission(choices);
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " type " << c.type);

        std::vector<int> field;
        // Reads the four bytes of the slot's field in record order, low byte first.
        for (int n = c.firstByte; n < c.firstByte + 4; ++n)
            field.push_back(record.at(n));
        EXPECT_EQ(field, c.bytes);
        // Every changed byte must fall inside [firstByte, firstByte + 4). A case whose type equals
        // the start-up value changes nothing, so this loop then checks nothing.
        for (int n : differingBytes(record, startUp)) {
            EXPECT_GE(n, c.firstByte);
            EXPECT_LT(n, c.firstByte + 4);
        }
    }
}

// The same position in all four slots is not merged: each field gets its own copy of 16.
TEST(EncodeMission, SameTypeInEverySlotIsEncodedInEachField) {
    MissionChoices choices;
    choices.aircraftType = {16, 16, 16, 16};
    const MissionRecord record = encodeMission(choices);
    for (int n : {305, 321, 325, 357})
        EXPECT_EQ(record.at(n), 16) << "byte " << n;
}

// Target is stored at bytes 289-290 and home base at 301-302, as 16 bits low byte first. For
// example, 300 = 1 * 256 + 44 gives low 44 and high 1. Values that do not fit, 65536 or -1, leave
// the field 0.
TEST(EncodeMission, TargetAndHomeBaseAreSixteenBitLowByteFirst) {
    struct Case {
        int index;
        int low;
        int high;
    };
    const Case cases[] = {{0, 0, 0},         {255, 255, 0}, {256, 0, 1}, {300, 44, 1},
                          {65535, 255, 255}, {65536, 0, 0}, // does not fit: field left 0
                          {-1, 0, 0}};
    for (const Case& c : cases) {
        MissionChoices choices;
        choices.targetIndex = c.index;
        choices.homeBaseIndex = c.index;
        const MissionRecord record = encodeMission(choices);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(record.at(289), c.low);
        EXPECT_EQ(record.at(290), c.high);
        EXPECT_EQ(record.at(301), c.low);
        EXPECT_EQ(record.at(302), c.high);
        // The byte after each 16-bit field stays 0, so neither value spills over or is
        // sign-extended past two bytes.
        EXPECT_EQ(record.at(291), 0);
        EXPECT_EQ(record.at(303), 0);
    }
}

// The count is written unchanged into a single byte; the start-up value of 4 appears in the golden
// record.
TEST(EncodeMission, AircraftCountInByte293) {
    for (int count : {1, 4, 12}) {
        MissionChoices choices;
        choices.aircraftCount = count;
        EXPECT_EQ(encodeMission(choices).at(293), count);
    }
}

// Drives the test from optionGroups(), so a group added there is covered with no edit here. Each
// caption index 0..size-1 must become that group's byte value, and only that byte may change.
TEST(EncodeMission, EveryOptionOfEveryGroupWritesItsIndexIntoTheGroupByte) {
    const MissionRecord startUp = encodeMission(MissionChoices{});
    for (const OptionGroup& group : optionGroups()) {
        for (int index = 0; index < group.captions.size(); ++index) {
            MissionChoices choices;
            // Assignment through a pointer to member: each group names the MissionChoices field it
            // controls.
            choices.*group.field = index;
            const MissionRecord record = encodeMission(choices);
            SCOPED_TRACE(testing::Message() << qPrintable(group.frameCaption) << " " << index);

            EXPECT_EQ(record.at(group.recordByte), index);
            const std::vector<int> changed = differingBytes(record, startUp);
            // Choosing the index the choices already start with must reproduce the start-up record
            // exactly.
            if (index == MissionChoices{}.*group.field)
                EXPECT_TRUE(changed.empty());
            else
                EXPECT_EQ(changed, std::vector<int>{group.recordByte});
        }
    }
}

// Tries one index below and one past each end of the caption list. Both must leave the group byte
// 0 rather than writing a truncated value.
TEST(EncodeMission, IndexNamingNoOptionLeavesTheGroupByteZero) {
    for (const OptionGroup& group : optionGroups()) {
        for (int index : {-1, static_cast<int>(group.captions.size())}) {
            MissionChoices choices;
            choices.*group.field = index;
            EXPECT_EQ(encodeMission(choices).at(group.recordByte), 0)
                << qPrintable(group.frameCaption) << " " << index;
        }
    }
}

// toBytes() is indexed from 0 while RecordByte numbers count from 1, hence the - 1.
QByteArray descriptionBytes(const MissionRecord& record) {
    return record.toBytes().mid(RecordByte::Description - 1, RecordByte::DescriptionLength);
}

// The description fills bytes 13-272. usedBytes is how many leading bytes carry text; everything
// after them must be 0, and no other part of the record may change.
TEST(EncodeMission, Description) {
    struct Case {
        const char* what;
        QString description;
        QString expectedDecoded; // bytes 13-272 up to the first 0
        int usedBytes;
    };
    // The phrase is 24 characters long, so 11 copies make 264 characters; cutting to 260 gives
    // text that exactly fills the field.
    const QString longest = QString("Sweep over the Channel. ").repeated(11).left(260);
    const Case cases[] = {
        {"empty", "", "", 0},
        {"exactly 260", longest, longest, 260},
        {"longer text is cut at 260", longest + QString(40, 'X'), longest, 260},
        {"code page characters", QString::fromUtf8("Überflug – 5 € “Ost”"),
         QString::fromUtf8("Überflug – 5 € “Ost”"), 20},
        {"characters outside the code page are left out", QString::fromUtf8("Kanal 海峡 Ost"),
         "Kanal  Ost", 10},
    };
    // Used to confirm that no description, however long or odd, spills outside its 260 bytes.
    const MissionRecord startUp = encodeMission(MissionChoices{});
    for (const Case& c : cases) {
        MissionChoices choices;
        choices.description = c.description;
        const MissionRecord record = encodeMission(choices);
        const QByteArray bytes = descriptionBytes(record);
        SCOPED_TRACE(c.what);

        // Windows-1252 holds each of "Überflug – 5 € “Ost”" as one byte, giving 20 bytes. In
        // "Kanal 海峡 Ost" the two CJK characters are dropped, leaving 10 bytes with two spaces side
        // by side.
        EXPECT_EQ(decodeWindows1252(bytes.left(c.usedBytes)), c.expectedDecoded);
        // No 0 byte may appear inside the text, or a reader stopping at the first 0 would cut it
        // short.
        EXPECT_FALSE(bytes.left(c.usedBytes).contains('\0'));
        EXPECT_EQ(bytes.mid(c.usedBytes), QByteArray(260 - c.usedBytes, '\0'));
        for (int n : differingBytes(record, startUp)) {
            EXPECT_GE(n, RecordByte::Description);
            EXPECT_LT(n, RecordByte::Description + RecordByte::DescriptionLength);
        }
    }
}

// Valid means at most 260 characters, all in Windows-1252. The emoji is a surrogate pair outside
// the code page, so it is rejected just like the CJK text.
TEST(IsValidDescription, AcceptsWhatFitsTheRecord) {
    struct Case {
        QString text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {QString(260, 'x'), true},
        {QString(261, 'x'), false},
        {QString::fromUtf8("Überflug – 5 € “Ost”"), true},
        {QString::fromUtf8("Kanal 海峡"), false},
        {QString::fromUtf8("Flak \U0001F4A5"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidDescription(c.text), c.valid) << c.text.left(30).toStdString();
}

// Names are passed to the summary separately from the choices: four aircraft in slot order, then
// target, then home base. The summary prints them as given, which is why the home base already
// carries " (Airfield)".
const SummaryNames startUpNames{
    {"Spitfire I", "Hurricane I", "Bf 109E", "Bf 110C"}, "Dover docks", "Hawkinge (Airfield)"};

// Each of the 18 lines ends in a bare "\r", never "\r\n". "Year:1940" has no space after the
// colon, unlike every other line, and must match byte for byte.
TEST(MissionSummary, StartUpChoices) {
    const QString expected = "My aircraft: Spitfire I\r"
                             "Number of aircraft: 4\r"
                             "My support aircraft: Hurricane I\r"
                             "Enemy aircraft: Bf 109E\r"
                             "Enemy support aircraft: Bf 110C\r"
                             "My current target: Dover docks\r"
                             "My home base: Hawkinge (Airfield)\r"
                             "Year:1940\r"
                             "Mission type: Sweep\r"
                             "Weather: Random\r"
                             "Time of day: Random\r"
                             "Formation size: Random\r"
                             "Altitude: Random\r"
                             "Friendly skill: Random\r"
                             "Enemy Activity: Random\r"
                             "Enemy skill: Random\r"
                             "AAA: Random\r"
                             "Air start\r";
    EXPECT_EQ(missionSummary(MissionChoices{}, startUpNames), expected);
}

TEST(MissionSummary, EachGroupShowsItsSelectedCaptionOnItsLine) {
    MissionChoices choices;
    choices.year = 4;
    choices.missionType = 4;
    choices.weather = 2;
    choices.timeOfDay = 4;
    choices.formationSize = 1;
    choices.altitude = 3;
    choices.supportSkill = 3;
    choices.enemyActivity = 2;
    choices.enemySkill = 1;
    choices.enemyAAA = 1;
    choices.aircraftCount = 12;
    // Because the summary ends in "\r", split gives one more entry than there are lines, the last
    // one empty.
    const QStringList lines = missionSummary(choices, startUpNames).split('\r');
    const QStringList expected = {"Number of aircraft: 12",
                                  "Year:1945",
                                  "Mission type: Ground Attack",
                                  "Weather: Broken clouds",
                                  "Time of day: Night",
                                  "Formation size: Small",
                                  "Altitude: High",
                                  "Friendly skill: Expert",
                                  "Enemy Activity: Medium",
                                  "Enemy skill: Green",
                                  "AAA: Low"};
    const QStringList shown = {lines[1],  lines[7],  lines[8],  lines[9],  lines[10], lines[11],
                               lines[12], lines[13], lines[14], lines[15], lines[16]};
    EXPECT_EQ(shown, expected);
}

TEST(MissionSummary, GroundStartChangesOnlyTheLastLine) {
    MissionChoices ground;
    ground.groundStart = true;
    const QStringList air = missionSummary(MissionChoices{}, startUpNames).split('\r');
    const QStringList lines = missionSummary(ground, startUpNames).split('\r');

    ASSERT_EQ(lines.size(), 19); // 18 lines, each ending in "\r"
    EXPECT_EQ(lines[17], "Ground start");
    EXPECT_EQ(lines.mid(0, 17), air.mid(0, 17));
    EXPECT_EQ(lines[18], "");
}

// 32 entries: "Type 0" to "Type 29", then "None" at position 30 and "Random" at 31. These match
// the positions of NoneAircraft and RandomAircraft.
QStringList aircraftList() {
    QStringList list;
    for (int p = 0; p < 30; ++p)
        list.append(QString("Type %1").arg(p));
    return list << "None"
                << "Random";
}

// The summary prints whatever name SummaryNames holds for the slot, while the cell caption gets
// its name from the list at the chosen position.
TEST(MissionSummary, NoneAsSupportAircraft) {
    MissionChoices choices;
    choices.aircraftType[1] = NoneAircraft;
    SummaryNames names = startUpNames;
    names.aircraft[1] = aircraftList()[NoneAircraft];

    const QStringList lines = missionSummary(choices, names).split('\r');
    EXPECT_EQ(lines[2], "My support aircraft: None");
    EXPECT_EQ(aircraftCellCaptions(choices, aircraftList())[NoneAircraft],
              "None\rMy support planes");
}

// A cell caption is the list name followed by one role line for each slot holding that position,
// in slot order. Positions no slot holds get the bare name. There is no trailing "\r", and "Enemy
// #2  plane" keeps its double space.
TEST(AircraftCellCaptions, RoleLinesInSlotOrderWithoutTrailingReturn) {
    MissionChoices choices;
    choices.aircraftType = {5, 12, 5, RandomAircraft};
    const auto captions = aircraftCellCaptions(choices, aircraftList());

    EXPECT_EQ(captions[5], "Type 5\rMy plane\rEnemy #1 plane");
    EXPECT_EQ(captions[12], "Type 12\rMy support planes");
    // Position 31 is Random, chosen here by enemy slot 3.
    EXPECT_EQ(captions[31], "Random\rEnemy #2  plane");
    // Position 30 (None) is held by no slot here, so it shows just its list name.
    for (int p : {0, 9, 29, 30})
        EXPECT_EQ(captions[static_cast<std::size_t>(p)], aircraftList()[p]);
}

// One position held by all four slots gets all four role lines, in slot order.
TEST(AircraftCellCaptions, OneTypeInAllFourSlots) {
    MissionChoices choices;
    choices.aircraftType = {7, 7, 7, 7};
    EXPECT_EQ(aircraftCellCaptions(choices, aircraftList())[7],
              "Type 7\rMy plane\rMy support planes\rEnemy #1 plane\rEnemy #2  plane");
}

// Positions past the end of the list get an empty name, but their role lines are still added. The
// result still has an entry at 31, even though the list has only one name.
TEST(AircraftCellCaptions, ShortListGivesEmptyNames) {
    MissionChoices choices;
    choices.aircraftType = {0, NoneAircraft, 1, 1};
    const auto captions = aircraftCellCaptions(choices, {"Only"});
    EXPECT_EQ(captions[0], "Only\rMy plane");
    EXPECT_EQ(captions[1], "\rEnemy #1 plane\rEnemy #2  plane");
    EXPECT_EQ(captions[NoneAircraft], "\rMy support planes");
    EXPECT_EQ(captions[31], "");
}

} // namespace

namespace {

// A value its field cannot hold would be saved as 0, a different mission, and one outside the
// game's range makes a file that does not open again: the save is refused with the field and
// the value named. Values at the edges of a field still fit.
TEST(MissionFieldProblem, NamesTheFieldAndTheValueItCannotHold) {
    // An empty named string means the choices must pass. Otherwise the problem text must contain
    // it. Aircraft slot 0 takes positions 0-29 only, while the support slot accepts 31. Counts
    // must be 1-12, even though 255 fits the byte. The one-argument check lets target 65535
    // through, and a description fails when it is over 260 characters or leaves the code page.
    const struct {
        const char* what;
        std::function<void(MissionChoices&)> change;
        const char* named; // empty: the choices fit
    } cases[] = {
        {"start-up choices", [](MissionChoices&) {}, ""},
        {"year 5", [](MissionChoices& c) { c.year = 5; }, "\"Year\" is 5"},
        {"year -1", [](MissionChoices& c) { c.year = -1; }, "\"Year\" is -1"},
        {"year 4", [](MissionChoices& c) { c.year = 4; }, ""},
        {"AAA 4", [](MissionChoices& c) { c.enemyAAA = 4; }, "is 4"},
        {"mission type 0", [](MissionChoices& c) { c.missionType = 0; }, ""},
        {"my aircraft 32", [](MissionChoices& c) { c.aircraftType[0] = 32; }, "My aircraft"},
        {"my aircraft None", [](MissionChoices& c) { c.aircraftType[0] = NoneAircraft; },
         "My aircraft (aircraft list position) is 30, which the mission file cannot hold (it "
         "holds 0 to 29)"},
        {"my aircraft Random", [](MissionChoices& c) { c.aircraftType[0] = RandomAircraft; },
         "My aircraft (aircraft list position) is 31"},
        {"my aircraft 29", [](MissionChoices& c) { c.aircraftType[0] = 29; }, ""},
        {"enemy secondary -1", [](MissionChoices& c) { c.aircraftType[3] = -1; },
         "enemy secondary aircraft (aircraft list position) is -1"},
        {"support 31", [](MissionChoices& c) { c.aircraftType[1] = 31; }, ""},
        {"target 65536", [](MissionChoices& c) { c.targetIndex = 65536; },
         "mission target is 65536"},
        {"target 65535", [](MissionChoices& c) { c.targetIndex = 65535; }, ""},
        {"home base -1", [](MissionChoices& c) { c.homeBaseIndex = -1; }, "home base is -1"},
        {"home base 70000", [](MissionChoices& c) { c.homeBaseIndex = 70000; },
         "home base is 70000"},
        {"count 256", [](MissionChoices& c) { c.aircraftCount = 256; },
         "number of aircraft is 256"},
        {"count 255", [](MissionChoices& c) { c.aircraftCount = 255; },
         "number of aircraft is 255, which the mission file cannot hold (it holds 1 to 12)"},
        {"count 0", [](MissionChoices& c) { c.aircraftCount = 0; }, "number of aircraft is 0"},
        {"count 13", [](MissionChoices& c) { c.aircraftCount = 13; }, "number of aircraft is 13"},
        {"count 12", [](MissionChoices& c) { c.aircraftCount = 12; }, ""},
        {"count 1", [](MissionChoices& c) { c.aircraftCount = 1; }, ""},
        {"description of 261", [](MissionChoices& c) { c.description = QString(261, 'x'); },
         "description"},
        {"description outside the code page",
         [](MissionChoices& c) { c.description = QString(QChar(0x4E2D)); }, "description"},
        {"description of 260", [](MissionChoices& c) { c.description = QString(260, 'x'); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionChoices choices;
        c.change(choices);
        const QString problem = missionFieldProblem(choices);
        // Tests the first character to tell the empty literal apart from a real expected fragment.
        if (*c.named == '\0') {
            EXPECT_EQ(problem, QString());
        } else {
            EXPECT_TRUE(problem.contains(QString::fromLatin1(c.named))) << problem.toStdString();
        }
    }
}

} // namespace
