// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_report.h"

#include "text_lines.h"
#include "windows1252.h"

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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a decimal number that std::from_chars found out of range: its size follows
// from the exponent and where the first significant digit stands.
double outOfRange(const std::string& number) {
    const bool negative = number[0] == '-';
    long long magnitude = 0; // decimal exponent of the first significant digit, roughly
    long long exponent = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    std::size_t i = (number[0] == '-' || number[0] == '+') ? 1 : 0;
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
    const double value =
        seenDigit && magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// The entry of `texts` that code `v` names; empty when `v` is no code of the table.
template <std::size_t N> QString codeText(const char* const (&texts)[N], double v) {
    for (std::size_t i = 0; i < N; ++i)
        if (v == static_cast<double>(i))
            return QString::fromLatin1(texts[i]);
    return {};
}

constexpr const char* FateTexts[] = {"You survived OK",          "You landed your plane",
                                     "You suffered damage",      "You crashed your plane",
                                     "You were rescued on land", "You were rescued at sea",
                                     "You were killed",          "You were captured"};
constexpr const char* RatingTexts[] = {"TERRIBLE!", "POOR", "AVERAGE", "GOOD", "EXCEPTIONAL"};
constexpr const char* OutcomeTexts[] = {"The mission is still in progress",
                                        "The mission was accomplished", "The mission failed"};

// The report line for line k of the file; `line` as read, without its line end.
QString reportLine(int k, const QString& line) {
    const double v = resultValue(line);
    const QString value = formatResultValue(v);
    QString text;
    switch (k) {
    case 0:
        return QStringLiteral("Player's point score = ") + value;
    case 1:
        return QStringLiteral("Number of aircraft/ground objects destroyed = ") + value;
    case 2:
        text = codeText(FateTexts, v);
        break;
    case 3:
        text = codeText(RatingTexts, v);
        if (!text.isEmpty())
            text.prepend(QStringLiteral("Mission rating: "));
        break;
    case 4:
        text = codeText(OutcomeTexts, v);
        break;
    case 5:
        return {};
    case 6:
        return QStringLiteral("Squadron kills: ") + value;
    case 7:
        return QStringLiteral("Squadron losses: ") + value;
    case 8:
        return QStringLiteral("Squadron ground targets hit: ") + value;
    case 9:
        return v != -1 ? QStringLiteral("Congratulations! You are to be promoted") : QString();
    case 10:
        return v != -1 ? QStringLiteral("Congratulations! You have been awarded a medal")
                       : QString();
    default:
        return {};
    }
    return text.isEmpty() ? line : text; // a code outside the table shows the line itself
}

constexpr int kReportLines = 11;

} // namespace

double resultValue(QStringView line) {
    std::string s;
    for (QChar c : line) {
        if (c == u' ' || c == u'\t')
            continue;
        const char16_t u = c.unicode();
        s.push_back(u < 0x80 ? static_cast<char>(u) : '\x7f');
    }
    std::size_t i = 0;
    const bool plus = !s.empty() && s[0] == '+';
    if (!s.empty() && (s[0] == '+' || s[0] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    std::size_t end = i;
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
    const std::string number = s.substr(plus ? 1 : 0, end - (plus ? 1 : 0));
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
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
        return value == -1 ? QStringLiteral("None") : QStringLiteral("To be promoted");
    case 10:
        return value == -1 ? QStringLiteral("None") : QStringLiteral("Awarded a medal");
    default:
        return {};
    }
}

QString buildResultsReport(QByteArrayView fileBytes) {
    QString report = ResultsReportTitle + QStringLiteral("\r\r");
    const QStringList lines = splitLines(decodeWindows1252(fileBytes), kReportLines);
    for (int k = 0; k < lines.size(); ++k)
        report += reportLine(k, lines[k]) + u'\r';
    return report;
}

std::vector<double> resultValues(QByteArrayView fileBytes) {
    std::vector<double> values;
    for (const QString& line : splitLines(decodeWindows1252(fileBytes), kReportLines))
        values.push_back(resultValue(line));
    return values;
}

namespace {

// The first eleven lines, each only when it is ended by a line end, without spaces and tabs.
QList<QByteArray> endedLines(QByteArrayView bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size() && lines.size() < kReportLines; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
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
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QList<QByteArray> lines = endedLines(fileBytes);
    if (lines.size() < kReportLines)
        return false;
    for (int k = 0; k < kReportLines; ++k) {
        const QString line = QString::fromLatin1(lines[k]);
        if (k == 5 && line.isEmpty())
            continue;
        if (!number.match(line).hasMatch() || !std::isfinite(resultValue(line)))
            return false;
    }
    return true;
}

QByteArray resultsContent(QByteArrayView fileBytes) {
    return endedLines(fileBytes).join('\n');
}

ResultsReport readResultsReport(const GameFolders& folders) {
    ResultsReport result;
    const QString path = folders.gameFile(QStringLiteral("results.txt"));
    if (!GameFolders::isFile(path))
        return result;
    result.exists = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Cannot read the last mission's results %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    // A results file is a few dozen bytes; a larger one than any game file is not the game's.
    if (file.size() > GameFolders::kMaxGameFileBytes) {
        result.error = QStringLiteral("The last mission's results %1 are too large to read (%2 "
                                      "bytes, at most %3).")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(file.size())
                           .arg(GameFolders::kMaxGameFileBytes);
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("Cannot read the last mission's results %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    result.text = buildResultsReport(bytes);
    result.bytes = bytes;
    return result;
}
