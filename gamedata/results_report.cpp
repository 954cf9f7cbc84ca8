// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_report.h"

#include "text_lines.h"
#include "windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

// Only the ASCII digits 0 to 9 count, whatever the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a decimal number that std::from_chars found out of range: its size follows
// from the exponent and where the first significant digit stands.
double outOfRange(const std::string& number) {
    // Called only with text that resultValue built: an optional '-' (a '+' was cut off), digits
    // with at most one point, and an 'e' only when digits follow it, so number[i + 1] below
    // exists.
    const bool negative = number[0] == '-';
    long long magnitude = 0; // decimal exponent of the first significant digit, roughly
    long long exponent = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    std::size_t i = (number[0] == '-' || number[0] == '+') ? 1 : 0;
    // Example '0.0012e-400': the zero before the point counts nothing and the two zeros after it
    // make magnitude -2, so the scale is -2 + -400 = -402 and the value is 0. For '123e400' the
    // three digits before the point make 3, the scale is 403 and the value is infinity.
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            seenPoint = true;
        } else if (!seenDigit && number[i] == '0') {
            if (seenPoint)
                --magnitude;
        } else {
            seenDigit = true;
            if (!seenPoint)
                ++magnitude;
        }
    }
    if (i < number.size()) {
        const bool negativeExponent = number[i + 1] == '-';
        for (++i; i < number.size(); ++i)
            if (isDigit(number[i]))
                exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        if (negativeExponent)
            exponent = -exponent;
    }
    // A positive scale means the number was too large and gives infinity; any other means it was
    // too small and gives 0. The sign is kept, so a negative tiny number gives -0.
    const double value =
        seenDigit && magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// The entry of `texts` that code `v` names; empty when `v` is no code of the table.
template <std::size_t N> QString codeText(const char* const (&texts)[N], double v) {
    // Code v names entry i only when it equals i exactly: 3 gives entry 3, while 2.5, -1 or a
    // value past the table's end gives empty text.
    for (std::size_t i = 0; i < N; ++i)
        if (v == static_cast<double>(i))
            return QString::fromLatin1(texts[i]); // as the logbook keeps them
    return {};
}

// In English, as the logbook keeps and exports them; the report translates them.
constexpr const char* FateTexts[] = {QT_TRANSLATE_NOOP("ResultsReport", "You survived OK"),
                                     QT_TRANSLATE_NOOP("ResultsReport", "You landed your plane"),
                                     QT_TRANSLATE_NOOP("ResultsReport", "You suffered damage"),
                                     QT_TRANSLATE_NOOP("ResultsReport", "You crashed your plane"),
                                     QT_TRANSLATE_NOOP("ResultsReport", "You were rescued on land"),
                                     QT_TRANSLATE_NOOP("ResultsReport", "You were rescued at sea"),
                                     QT_TRANSLATE_NOOP("ResultsReport", "You were killed"),
                                     QT_TRANSLATE_NOOP("ResultsReport", "You were captured")};
// Indexed by the rating code: 0 gives "TERRIBLE!", 4 gives "EXCEPTIONAL".
constexpr const char* RatingTexts[] = {
    QT_TRANSLATE_NOOP("ResultsReport", "TERRIBLE!"), QT_TRANSLATE_NOOP("ResultsReport", "POOR"),
    QT_TRANSLATE_NOOP("ResultsReport", "AVERAGE"), QT_TRANSLATE_NOOP("ResultsReport", "GOOD"),
    QT_TRANSLATE_NOOP("ResultsReport", "EXCEPTIONAL")};
// Code 0 is in progress, 1 accomplished, 2 failed.
constexpr const char* OutcomeTexts[] = {
    QT_TRANSLATE_NOOP("ResultsReport", "The mission is still in progress"),
    QT_TRANSLATE_NOOP("ResultsReport", "The mission was accomplished"),
    QT_TRANSLATE_NOOP("ResultsReport", "The mission failed")};

QString shown(const QString& words) {
    // Looks up English table text in the ResultsReport context where QT_TRANSLATE_NOOP marked it;
    // the texts are ASCII, so toLatin1 gives back the same source text.
    return QCoreApplication::translate("ResultsReport", words.toLatin1().constData());
}

// The report line for line k of the file; `line` as read, without its line end.
QString reportLine(int k, const QString& line) {
    // Every line is parsed, even those shown as words: v picks the table entry and value is the
    // number as the report prints it.
    const double v = resultValue(line);
    const QString value = formatResultValue(v);
    QString text;
    switch (k) {
    case 0:
        return QCoreApplication::translate("ResultsReport", "Player's point score = %1").arg(value);
    case 1:
        return QCoreApplication::translate("ResultsReport",
                                           "Number of aircraft/ground objects destroyed = %1")
            .arg(value);
    case 2:
        text = shown(codeText(FateTexts, v));
        break;
    case 3:
        // The rating word is translated before it goes into the translated frame, so both parts
        // follow the user's language.
        text = codeText(RatingTexts, v);
        if (!text.isEmpty())
            text =
                QCoreApplication::translate("ResultsReport", "Mission rating: %1").arg(shown(text));
        break;
    case 4:
        text = shown(codeText(OutcomeTexts, v));
        break;
    case 5:
        return {};
    case 6:
        return QCoreApplication::translate("ResultsReport", "Squadron kills: %1").arg(value);
    case 7:
        return QCoreApplication::translate("ResultsReport", "Squadron losses: %1").arg(value);
    case 8:
        return QCoreApplication::translate("ResultsReport", "Squadron ground targets hit: %1")
            .arg(value);
    case 9:
        return v != -1 ? QCoreApplication::translate("ResultsReport",
                                                     "Congratulations! You are to be promoted")
                       : QString();
    case 10:
        return v != -1 ? QCoreApplication::translate(
                             "ResultsReport", "Congratulations! You have been awarded a medal")
                       : QString();
    default:
        return {};
    }
    // The line is shown as read, spaces included, not as the formatted number: a fate line " 9"
    // shows as " 9".
    return text.isEmpty() ? line : text; // a code outside the table shows the line itself
}

// The results file's eleven meaningful lines, indexes 0 to 10, to which every reader here limits
// itself.
constexpr int kReportLines = 11;

} // namespace

double resultValue(QStringView line) {
    std::string s;
    for (QChar c : line) {
        // Spaces and tabs are dropped everywhere, not just at the ends, so "1 5 0" reads as 150.
        if (c == u' ' || c == u'\t')
            continue;
        const char16_t u = c.unicode();
        // A non-ASCII character becomes 0x7F, which is no digit, sign, point or 'e', so it ends
        // the number instead of being misread after narrowing.
        s.push_back(u < 0x80 ? static_cast<char>(u) : '\x7f');
    }
    std::size_t i = 0;
    const bool plus = !s.empty() && s[0] == '+';
    if (!s.empty() && (s[0] == '+' || s[0] == '-'))
        ++i;
    // Counts the mantissa's digits on both sides of the point, so ".5" and "5." are numbers while
    // ".", "-" and an empty line give 0.
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    std::size_t end = i;
    // Example "2.5e3x" ends after the 3 and gives 2500; "2.5e" or "2.5e+" ends at the 'e' and
    // gives 2.5.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t first = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j > first)
            end = j; // an exponent without digits is not part of the number
    }
    // std::from_chars takes a leading '-' but not '+', so a '+' is cut off; subtracting it from
    // end keeps the same last character.
    const std::string number = s.substr(plus ? 1 : 0, end - (plus ? 1 : 0));
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value unchanged on out-of-range input, so the size is judged from the text
    // instead.
    if (ec == std::errc::result_out_of_range)
        return outOfRange(number);
    return value;
}

QString formatResultValue(double value) {
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    const double magnitude = std::abs(value);
    // Fixed notation between 1e-5 and 1e15 with the shortest digits that read back as the same
    // double: 2.5 gives "2.5", 150 gives "150". Outside that range 'g' gives the exponent form,
    // 1e21 as "1e+21" and 1e15 as "1e+15".
    const char format = (magnitude >= 1e-5 && magnitude < 1e15) ? 'f' : 'g';
    return QString::number(value, format, QLocale::FloatingPointShortest);
}

QString resultCodeWords(int line, double value) {
    switch (line) {
    case 2:
        return codeText(FateTexts, value);
    case 3:
        return codeText(RatingTexts, value);
    case 4:
        return codeText(OutcomeTexts, value);
    case 9:
        // Any value but -1 counts as promoted, 0 included.
        return QString::fromLatin1(value == -1
                                       ? QT_TRANSLATE_NOOP("ResultsReport", "None")
                                       : QT_TRANSLATE_NOOP("ResultsReport", "To be promoted"));
    case 10:
        return QString::fromLatin1(value == -1
                                       ? QT_TRANSLATE_NOOP("ResultsReport", "None")
                                       : QT_TRANSLATE_NOOP("ResultsReport", "Awarded a medal"));
    default:
        return {};
    }
}

QString shownResultCodeWords(int line, double value) {
    // The same words, translated for display in the ResultsReport context.
    return shown(resultCodeWords(line, value));
}

QString buildResultsReport(QByteArrayView fileBytes) {
    // The title (ResultsReportTitle) as shown, then an empty line.
    QString report =
        QCoreApplication::translate("ResultsReport", "THE RESULTS OF THE LAST MISSION") +
        QStringLiteral("\r\r");
    // Decoded as Windows-1252 and split into at most kReportLines lines.
    const QStringList lines = splitLines(decodeWindows1252(fileBytes), kReportLines);
    for (int k = 0; k < lines.size(); ++k)
        report += reportLine(k, lines[k]) + u'\r';
    return report;
}

std::vector<double> resultValues(QByteArrayView fileBytes) {
    std::vector<double> values;
    // Index k holds line k, parsed as the report parses it, with no code lookup.
    for (const QString& line : splitLines(decodeWindows1252(fileBytes), kReportLines))
        values.push_back(resultValue(line));
    return values;
}

namespace {

// The first eleven lines, each only when it is ended by a line end, without spaces and tabs.
QList<QByteArray> endedLines(QByteArrayView bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    // Stops after eleven lines. Bytes after the last line end are dropped, so a line the game is
    // still writing never counts.
    for (qsizetype i = 0; i < bytes.size() && lines.size() < kReportLines; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            // CR LF is one line end: "1\r\n2\n" gives "1" and "2", while "1\r\r" gives "1" and an
            // empty line.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.append(std::exchange(line, {}));
        } else if (c != ' ' && c != '\t') {
            line.append(c);
        }
    }
    return lines;
}

} // namespace

bool isCompleteResults(QByteArrayView fileBytes) {
    // Static so the pattern is built once. It matches the whole line only: "5", "5.", ".5" and
    // "-1e3" pass, while ".", "e5" and "1e" do not.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QList<QByteArray> lines = endedLines(fileBytes);
    // Fewer than eleven ended lines means the file is short or its last line has no line end yet.
    if (lines.size() < kReportLines)
        return false;
    for (int k = 0; k < kReportLines; ++k) {
        // Latin-1 maps each byte to one character, so any byte above 0x7F fails the ASCII pattern.
        const QString line = QString::fromLatin1(lines[k]);
        if (k == 5 && line.isEmpty())
            continue;
        // The pattern admits "1e400", which resultValue makes infinite; isfinite turns such a file
        // away.
        if (!number.match(line).hasMatch() || !std::isfinite(resultValue(line)))
            return false;
    }
    return true;
}

QByteArray resultsContent(QByteArrayView fileBytes) {
    // Line ends of every kind become LF and spaces and tabs are gone, so "150\r\n" and " 150\n"
    // give the same content. An unended last line or anything after the eleventh line end is left
    // out.
    return endedLines(fileBytes).join('\n');
}

ResultsReport readResultsReport(const GameFolders& folders) {
    ResultsReport result;
    const QString path = folders.gameFile(QStringLiteral("results.txt"));
    // With no such file, exists stays false and text, error and bytes stay empty.
    if (!GameFolders::isFile(path))
        return result;
    // From here on exists is true, so a caller gets either text or error.
    result.exists = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("ResultsReport",
                                                   "Cannot read the last mission's results %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    // A results file is a few dozen bytes; a larger one than any game file is not the game's.
    if (file.size() > GameFolders::kMaxGameFileBytes) {
        // The size is checked before reading, so a huge file is never loaded into memory; the
        // message gives its size and the limit.
        result.error =
            QCoreApplication::translate("ResultsReport",
                                        "The last mission's results %1 are too large to read (%2 "
                                        "bytes, at most %3).")
                .arg(QDir::toNativeSeparators(path))
                .arg(file.size())
                .arg(GameFolders::kMaxGameFileBytes);
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; the device's error after it tells a failed read
    // from a small file.
    if (file.error() != QFileDevice::NoError) {
        result.error = QCoreApplication::translate("ResultsReport",
                                                   "Cannot read the last mission's results %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    // bytes is kept only on success, beside the text made from it.
    result.text = buildResultsReport(bytes);
    result.bytes = bytes;
    return result;
}
