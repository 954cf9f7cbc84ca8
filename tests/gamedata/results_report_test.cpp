// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_print.h"
#include "results_report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Expected report text: the heading, an empty line, then each line ended by a lone CR. An empty
// list leaves just the heading and the empty line, which is what an empty file gives.
QString report(const QStringList& lines) {
    QString text = QStringLiteral("THE RESULTS OF THE LAST MISSION\r\r");
    for (const QString& line : lines)
        text += line + u'\r';
    return text;
}

// The name becomes the test's name, and file holds raw bytes, so Windows-1252 text and mixed line
// ends reach the parser untouched.
struct ReportCase {
    const char* name;
    QByteArray file;
    QStringList expected; // report lines
};

class ResultsReportTable : public testing::TestWithParam<ReportCase> {};

// The whole text is compared, heading and line ends included.
TEST_P(ResultsReportTable, BuildsTheReportLines) {
    EXPECT_EQ(buildResultsReport(GetParam().file), report(GetParam().expected));
}

const QString kPromoted = QStringLiteral("Congratulations! You are to be promoted");
const QString kMedal = QStringLiteral("Congratulations! You have been awarded a medal");

INSTANTIATE_TEST_SUITE_P(
    Files, ResultsReportTable,
    testing::Values(
        ReportCase{"Empty", "", {}},
        ReportCase{"ThreeLines",
                   "150\r\n3\r\n2.0\r\n",
                   {"Player's point score = 150", "Number of aircraft/ground objects destroyed = 3",
                    "You suffered damage"}},
        ReportCase{"FullMission",
                   "1250\r\n7\r\n1\r\n3\r\n1\r\n0\r\n11\r\n1\r\n4\r\n-1\r\n2\r\n",
                   {"Player's point score = 1250",
                    "Number of aircraft/ground objects destroyed = 7", "You landed your plane",
                    "Mission rating: GOOD", "The mission was accomplished", "",
                    "Squadron kills: 11", "Squadron losses: 1", "Squadron ground targets hit: 4",
                    "", kMedal}},
        ReportCase{"EmptyLinesNineAndTenCongratulate",
                   "0\n0\n0\n0\n0\n0\n0\n0\n0\n\n\n",
                   {"Player's point score = 0", "Number of aircraft/ground objects destroyed = 0",
                    "You survived OK", "Mission rating: TERRIBLE!",
                    "The mission is still in progress", "", "Squadron kills: 0",
                    "Squadron losses: 0", "Squadron ground targets hit: 0", kPromoted, kMedal}},
        ReportCase{"CodesOutsideTheTablesShowTheLineAsRead",
                   "1\r2\r 9 \r5\r3\r",
                   {"Player's point score = 1", "Number of aircraft/ground objects destroyed = 2",
                    " 9 ", "5", "3"}},
        ReportCase{"FractionalCodeMatchesNoRow",
                   "0\n0\n2.5\n4.0\n-0\n",
                   {"Player's point score = 0", "Number of aircraft/ground objects destroyed = 0",
                    "2.5", "Mission rating: EXCEPTIONAL", "The mission is still in progress"}},
        ReportCase{"OtherTableRows",
                   "0\n0\n7\n1\n2\n",
                   {"Player's point score = 0", "Number of aircraft/ground objects destroyed = 0",
                    "You were captured", "Mission rating: POOR", "The mission failed"}},
        ReportCase{
            "ValuesInShortestForm",
            "2.50\n-1\n",
            {"Player's point score = 2.5", "Number of aircraft/ground objects destroyed = -1"}},
        ReportCase{"LinePastTheEleventhIgnored",
                   "1\n1\n1\n1\n1\n1\n1\n1\n1\n-1\n-1\n99\n98\n",
                   {"Player's point score = 1", "Number of aircraft/ground objects destroyed = 1",
                    "You landed your plane", "Mission rating: POOR", "The mission was accomplished",
                    "", "Squadron kills: 1", "Squadron losses: 1", "Squadron ground targets hit: 1",
                    "", ""}},
        ReportCase{
            "MixedLineEndsAndNoFinalEnd",
            "5\r\n6\n8",
            {"Player's point score = 5", "Number of aircraft/ground objects destroyed = 6", "8"}},
        ReportCase{
            "LfCrIsTwoLineEnds",
            "5\n\r9\n",
            {"Player's point score = 5", "Number of aircraft/ground objects destroyed = 0", "9"}},
        ReportCase{"Windows1252Line",
                   "0\n0\n9 \x80 \xE9\n",
                   {"Player's point score = 0", "Number of aircraft/ground objects destroyed = 0",
                    QString::fromUtf8("9 \u20AC \u00E9")}}),
    [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

struct ValueCase {
    const char* line;
    double value;
};

// A line's value is the longest decimal prefix once spaces are dropped wherever they are, so " 1
// 2" is 12 and "1 e 2" is 100. A dangling exponent keeps the mantissa ("1e+" is 1), no number at
// all gives 0, "0x10" stops after the 0, overflow gives an infinity of the same sign and underflow
// gives 0.
TEST(ResultValue, TakesTheLongestLeadingDecimalNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    const ValueCase cases[] = {
        {"150", 150},
        {" 1 2", 12},
        {"-1.5e2x", -150},
        {"abc", 0},
        {"\t7", 7},
        {"", 0},
        {"+5", 5},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"1e", 1},
        {"1e+", 1},
        {"2E3", 2000},
        {"1 e 2", 100},
        {"1.2.3", 1.2},
        {"-", 0},
        {".", 0},
        {"--1", 0},
        {"0x10", 0},
        {"12abc", 12},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0},
        {"0.0e999", 0},
        {"0e99999999999999999999", 0},
        {"-0.5e-99999999999", 0},
        {"-1", -1},
        {"007", 7},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(resultValue(QString::fromLatin1(c.line)), c.value) << c.line;
    // A digit character outside ASCII gives 0.
    EXPECT_EQ(resultValue(QString::fromUtf8("\u0663")), 0) << "only ASCII digits count";
}

// Values print in their shortest form: no trailing zeros, -0 as "0", twelve-digit whole numbers
// written out, 1e21 in exponent form and infinity as "inf".
TEST(FormatResultValue, ShortestDecimalText) {
    const std::pair<double, const char*> cases[] = {
        {150, "150"},           {2.5, "2.5"},    {-1, "-1"},
        {0.1, "0.1"},           {-0.0, "0"},     {123456789012.0, "123456789012"},
        {0.000125, "0.000125"}, {1e21, "1e+21"}, {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatResultValue(value), QString::fromLatin1(text)) << text;
}

// Writes raw bytes under the temporary folder, which serves as the game folder.
class ResultsFile : public testing::Test {
protected:
    void write(const QString& relative, const QByteArray& bytes) {
        QFile file(dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(ResultsFile, MissingFileMeansNothingToShow) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("QEX")));
    write(QStringLiteral("QEX/results.txt"), "1\n"); // the data folder is not looked at
    // This makes sub/results.txt a folder, for the second lookup below.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub/results.txt")));
    const ResultsReport missing = readResultsReport(GameFolders(dir.path()));
    // A missing file is no error: exists is false and both text and error stay empty, so the
    // caller has nothing to show.
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(missing.text.isEmpty());
    EXPECT_TRUE(missing.error.isEmpty());

    // A folder of that name is not the file either.
    const ResultsReport folder =
        readResultsReport(GameFolders(dir.filePath(QStringLiteral("sub"))));
    EXPECT_FALSE(folder.exists);
}

TEST_F(ResultsFile, ReadsTheGameFolderFileWhateverItsCase) {
    // The upper-case name is still found; bytes keeps the file as read, CR LF included, while text
    // is the built report.
    write(QStringLiteral("RESULTS.TXT"), "150\r\n");
    const ResultsReport result = readResultsReport(GameFolders(dir.path()));
    EXPECT_TRUE(result.exists);
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(result.text, report({QStringLiteral("Player's point score = 150")}));
    EXPECT_EQ(result.bytes, "150\r\n");
}

// The values the logbook keeps are those the report shows, line by line.
TEST(ResultValues, OneValuePerLineOfTheFirstEleven) {
    // resultValues splits lines as the report does: CR LF is one end, a lone CR or LF is one too,
    // an empty line or text with no number gives 0, nothing after the last end adds a value, and
    // lines past the eleventh are dropped.
    struct Case {
        QByteArray bytes;
        std::vector<double> values;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"150\r\n 2.0 \r\nx\r\n", {150, 2, 0}},
        {"1\n2\r3\r\n\r\n-1e2\r\n", {1, 2, 3, 0, -100}},
        {"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultValues(c.bytes), c.values) << c.bytes.toStdString();
}

// The logbook names each code with the report's words; what is no code has no words.
TEST(ResultCodeWords, TheReportsWordsForEachCode) {
    struct Case {
        int line;
        double value;
        const char* words;
    };
    const std::vector<Case> cases{
        {2, 0, "You survived OK"},
        {2, 7, "You were captured"},
        {2, 8, ""},
        {2, 2.5, ""},
        {3, 0, "TERRIBLE!"},
        {3, 4, "EXCEPTIONAL"},
        {3, -1, ""},
        {4, 1, "The mission was accomplished"},
        {4, 3, ""},
        {9, -1, "None"},
        {9, 0, "To be promoted"},
        {10, -1, "None"},
        {10, 2, "Awarded a medal"},
        {0, 1, ""},
        {6, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultCodeWords(c.line, c.value), QString::fromLatin1(c.words))
            << c.line << " " << c.value;
}

} // namespace

namespace {

// Files past one MiB are read whole up to the game files' limit; past that limit the user gets
// a message instead of a report made from part of the file.
TEST_F(ResultsFile, LargeFilesAreReadWholeUpToTheGameFileLimit) {
    // Two MiB of spaces put the file past one MiB, while the first line still parses as 150.
    const QString padding(2 * 1024 * 1024, QLatin1Char(' ')); // spaces are ignored in a line
    write(QStringLiteral("results.txt"), (padding + QStringLiteral("150\n7\n")).toLatin1());
    const ResultsReport large = readResultsReport(GameFolders(dir.path()));
    EXPECT_TRUE(large.error.isEmpty()) << large.error.toStdString();
    EXPECT_EQ(large.text,
              report({QStringLiteral("Player's point score = 150"),
                      QStringLiteral("Number of aircraft/ground objects destroyed = 7")}));

    // Exactly the limit is read; one byte more is refused with an error naming the file, and no
    // report is built from part of it.
    for (const qint64 size : {GameFolders::kMaxGameFileBytes, GameFolders::kMaxGameFileBytes + 1}) {
        SCOPED_TRACE(size);
        QFile file(dir.filePath(QStringLiteral("results.txt")));
        ASSERT_TRUE(file.resize(size)); // sparse: zeros after the lines above
        const ResultsReport result = readResultsReport(GameFolders(dir.path()));
        EXPECT_TRUE(result.exists);
        if (size > GameFolders::kMaxGameFileBytes) {
            EXPECT_TRUE(result.text.isEmpty());
            EXPECT_TRUE(result.error.contains(QStringLiteral("results.txt")) &&
                        result.error.contains(QStringLiteral("too large")))
                << result.error.toStdString();
        } else {
            EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
            EXPECT_TRUE(result.text.contains(QStringLiteral("Player's point score = 150\r")));
        }
    }
}

} // namespace

namespace {

// Only a file the game has finished writing is a flight's report.
TEST(CompleteResults, OnlyElevenEndedNumericLines) {
    // Eleven numeric lines, each with its end.
    const QByteArray whole = "150\r\n3\r\n2\r\n4\r\n1\r\n0\r\n12\r\n1\r\n5\r\n-1\r\n0\r\n";
    QByteArray noise;
    // A repeatable run of 4096 mixed byte values, which is no results file.
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919 + 13) % 256));
    // Unlike resultValue, completeness needs each of the first eleven lines to be a whole number
    // with only spaces around it, so "12x" or a word fails. An empty line passes, lines after the
    // eleventh are not checked, and the eleventh needs its end. A value too large for a double
    // fails, and so does a NUL byte.
    const struct {
        const char* name;
        QByteArray file;
        bool complete;
    } cases[] = {
        {"whole, CR LF", whole, true},
        {"whole, CR only", QByteArray(whole).replace("\r\n", "\r"), true},
        {"whole, LF only, spaces, empty line 5, a later line",
         " 150\n3\n2.0\n4\n1\n\n12\n1\n5\n-1\n+1e3\nx\n", true},
        {"empty", "", false},
        {"ten lines", whole.left(whole.lastIndexOf("0\r\n")), false},
        {"last line without its end", whole.chopped(2), false},
        {"a word", QByteArray(whole).replace("12\r\n", "twelve\r\n"), false},
        {"a number and more", QByteArray(whole).replace("12\r\n", "12x\r\n"), false},
        {"too large for a double", QByteArray(whole).replace("150\r\n", "1e999\r\n"), false},
        {"binary", noise, false},
        {"a NUL", QByteArray(whole).replace("3\r\n", QByteArray("3\0\r\n", 4)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isCompleteResults(c.file), c.complete);
    }
}

TEST(CompleteResults, ContentIgnoresLineEndsAndSpacesOnly) {
    const QByteArray whole = "150\r\n3\r\n2\r\n4\r\n1\r\n0\r\n12\r\n1\r\n5\r\n-1\r\n0\r\n";
    // Content joins the lines with LF and drops spaces and the final end, so files that differ
    // only in line ends or spacing compare equal while a changed digit does not.
    EXPECT_EQ(resultsContent(whole), "150\n3\n2\n4\n1\n0\n12\n1\n5\n-1\n0");
    EXPECT_EQ(resultsContent(QByteArray(whole).replace("\r\n", "\r")), resultsContent(whole));
    EXPECT_EQ(resultsContent(QByteArray(whole).replace("12", " 1 2")), resultsContent(whole));
    EXPECT_NE(resultsContent(QByteArray(whole).replace("12", "13")), resultsContent(whole));
}

} // namespace
