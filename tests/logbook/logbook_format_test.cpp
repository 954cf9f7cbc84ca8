// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The first flight fills all eleven results and every mission text, and its description holds a
// comma, double quotes and a newline. The second flight has only two results, the second of them
// infinite, and no texts. Ids are set by hand on both.
std::vector<Flight> twoFlights() {
    Flight first =
        makeFlight({150, 3, 2, 4, 1, 0, 12, 1, 5, 2, -1},
                   {QStringLiteral("/g/Savedata/Raid.msn"),
                    QStringLiteral("Dawn raid, \"low\"\nover the coast"), QStringLiteral("Bf 109E"),
                    QStringLiteral("Dover"), QStringLiteral("Calais")},
                   QDateTime(QDate(2026, 12, 13), QTime(1, 2, 3), Qt::UTC), "a");
    first.id = 1;
    Flight second = makeFlight({2.5, std::numeric_limits<double>::infinity()}, {},
                               QDateTime(QDate(2026, 12, 14), QTime(4, 5, 6), Qt::UTC), "b");
    second.id = 2;
    return {first, second};
}

TEST(LogbookFormat, CsvQuotesWhatNeedsItAndLeavesMissingValuesEmpty) {
    const QString csv = formatLogbook(twoFlights(), LogbookFormat::Csv);
    // A field with a comma, quote or newline is wrapped in quotes with its inner quotes doubled
    // and its newline kept inside. Codes such as fate 2 and rating 4 appear as words, infinity as
    // "inf", and absent results as empty fields. The trailing empty entry makes the text end with
    // CRLF.
    const QStringList expected{
        "#,Recorded (UTC),Mission,Description,Aircraft,Target,Home base,Score,Destroyed,Fate,"
        "Rating,Outcome,Squadron kills,Squadron losses,Ground targets hit,Promotion,Medal",
        "1,2026-12-13 01:02:03,/g/Savedata/Raid.msn,\"Dawn raid, \"\"low\"\"\nover the coast\","
        "Bf 109E,Dover,Calais,150,3,You suffered damage,EXCEPTIONAL,The mission was "
        "accomplished,12,1,5,To be promoted,None",
        "2,2026-12-14 04:05:06,,,,,,2.5,inf,,,,,,,,", ""};
    EXPECT_EQ(csv, expected.join("\r\n"));
    // An empty logbook still gets the header line and its CRLF.
    EXPECT_EQ(formatLogbook({}, LogbookFormat::Csv), expected[0] + "\r\n");
}

TEST(LogbookFormat, JsonHoldsEveryFieldWithNullForMissingValues) {
    const QJsonArray array =
        QJsonDocument::fromJson(formatLogbook(twoFlights(), LogbookFormat::Json).toUtf8()).array();
    ASSERT_EQ(array.size(), 2);
    const QJsonObject first = array[0].toObject();
    EXPECT_EQ(first["id"].toInt(), 1);
    // The recorded time is written in ISO form, in UTC, with milliseconds.
    EXPECT_EQ(first["recorded"].toString(), "2026-12-13T01:02:03.000Z");
    EXPECT_EQ(first["description"].toString(), "Dawn raid, \"low\"\nover the coast");
    EXPECT_EQ(first["home_base"].toString(), "Calais");
    const std::vector<std::pair<const char*, double>> values{
        {"score", 150},         {"destroyed", 3},      {"fate", 2},
        {"rating", 4},          {"outcome", 1},        {"squadron_kills", 12},
        {"squadron_losses", 1}, {"ground_targets", 5}, {"promotion", 2},
        {"medal", -1}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(first[key].toDouble(), value) << key;
    const std::vector<std::pair<const char*, const char*>> words{
        {"fate_text", "You suffered damage"},
        {"rating_text", "EXCEPTIONAL"},
        {"outcome_text", "The mission was accomplished"},
        {"promotion_text", "To be promoted"},
        {"medal_text", "None"}};
    for (const auto& [key, text] : words)
        EXPECT_EQ(first[key].toString(), QString::fromLatin1(text)) << key;
    EXPECT_FALSE(first.contains("score_text")) << "only codes have words";
    const QJsonObject second = array[1].toObject();
    EXPECT_EQ(second["score"].toDouble(), 2.5);
    // JSON has no infinity, so it comes out as the string "inf"; a missing code gives null both
    // for its value and for its words.
    EXPECT_EQ(second["destroyed"].toString(), "inf");
    EXPECT_TRUE(second["fate"].isNull());
    EXPECT_TRUE(second["fate_text"].isNull());
    EXPECT_EQ(QJsonDocument::fromJson(formatLogbook({}, LogbookFormat::Json).toUtf8()).array(),
              QJsonArray());
}

TEST(LogbookFormat, TableHasOneAlignedLinePerFlight) {
    // Empty lines are dropped after the split, so exactly three lines means the description's
    // newline became a space and each flight stays on one line.
    const QStringList lines =
        formatLogbook(twoFlights(), LogbookFormat::Table).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("#  Recorded (UTC)"));
    EXPECT_TRUE(lines[1].contains("Dawn raid, \"low\" over the coast"));
    // Columns line up: the header's Score offset finds 150 and 2.5, each padded within the column,
    // and the fate words start under Fate; 19 is the length of "You suffered damage".
    const qsizetype scoreColumn = lines[0].indexOf("Score");
    EXPECT_EQ(lines[1].mid(scoreColumn, 4), "150 ");
    EXPECT_EQ(lines[2].mid(scoreColumn, 4), "2.5 ");
    EXPECT_EQ(lines[1].mid(lines[0].indexOf("Fate"), 19), "You suffered damage");
    EXPECT_TRUE(formatLogbook({}, LogbookFormat::Table).contains("No flights recorded."));
}

} // namespace
