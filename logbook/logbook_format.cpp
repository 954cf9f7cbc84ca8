// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_format.h"

#include "results_report.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace {

QStringList headings() {
    // The text formats use a fixed record-time heading because fields() always writes the time in
    // UTC.
    return logbookHeadings(QStringLiteral("Recorded (UTC)"));
}

QStringList fields(const Flight& flight) {
    // Seven mission texts in MissionHeadings' order, then one per ResultColumns entry, so every
    // row lines up with headings(). The time is written in UTC to the second.
    QStringList texts{QString::number(flight.id),
                      flight.recorded.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      flight.mission.missionFile,
                      flight.mission.description,
                      flight.mission.aircraft,
                      flight.mission.target,
                      flight.mission.homeBase};
    for (std::size_t i = 0; i < ResultColumns.size(); ++i)
        texts << resultText(i, flight.results[i]);
    return texts;
}

// Only fields holding a comma, quote, CR or LF are quoted. Inner quotes double, so `a "b",c`
// becomes `"a ""b"",c"`.
QString csvField(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString csv(const std::vector<Flight>& flights) {
    const auto line = [](const QStringList& texts) {
        QStringList quoted;
        for (const QString& text : texts)
            quoted << csvField(text);
        // Every line, the last included, ends in CR LF.
        return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    QString out = line(headings());
    for (const Flight& flight : flights)
        out += line(fields(flight));
    return out;
}

QString table(const std::vector<Flight>& flights) {
    // The heading row is rows[0] and is measured with the others, so a long heading widens its
    // column.
    std::vector<QStringList> rows{headings()};
    for (const Flight& flight : flights) {
        // CR and LF become spaces before the widths are measured, so the widths match the text
        // that is printed.
        QStringList texts = fields(flight);
        for (QString& text : texts) // one line per flight, whatever the description holds
            text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), ' ');
        rows.push_back(texts);
    }
    // Sized from the heading row. fields() and headings() give the same count (7 + 10), so every
    // row index fits.
    std::vector<qsizetype> widths(static_cast<std::size_t>(rows[0].size()), 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[static_cast<std::size_t>(i)] =
                std::max(widths[static_cast<std::size_t>(i)], row[i].size());
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += row[i].leftJustified(widths[static_cast<std::size_t>(i)] + 2);
        out += line.trimmed() + QLatin1Char('\n');
    }
    // An empty logbook still gets the heading line, followed by a translated note.
    if (flights.empty())
        out += QCoreApplication::translate("Logbook", "No flights recorded.\n");
    return out;
}

QJsonValue jsonValue(const std::optional<double>& value) {
    if (!value)
        return QJsonValue::Null;
    // NaN takes this path too, since isfinite is false for it.
    if (!std::isfinite(*value)) // JSON has no infinity
        return formatResultValue(*value);
    return *value;
}

QString json(const std::vector<Flight>& flights) {
    QJsonArray array;
    for (const Flight& flight : flights) {
        QJsonObject object{
            {QStringLiteral("id"), flight.id},
            {QStringLiteral("recorded"), flight.recorded.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("mission_file"), flight.mission.missionFile},
            {QStringLiteral("description"), flight.mission.description},
            {QStringLiteral("aircraft"), flight.mission.aircraft},
            {QStringLiteral("target"), flight.mission.target},
            {QStringLiteral("home_base"), flight.mission.homeBase},
        };
        for (std::size_t i = 0; i < ResultColumns.size(); ++i) {
            const QString key = QString::fromLatin1(ResultColumns[i].column);
            // A missing value is null, and so is its `_text` key rather than an empty string.
            object.insert(key, jsonValue(flight.results[i]));
            if (ResultColumns[i].code) // the words beside the number
                object.insert(key + QStringLiteral("_text"),
                              flight.results[i] ? QJsonValue(resultText(i, flight.results[i]))
                                                : QJsonValue::Null);
        }
        array.append(object);
    }
    // Indented UTF-8 JSON, turned back into a QString for the caller.
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

} // namespace

QString formatLogbook(const std::vector<Flight>& flights, LogbookFormat format) {
    // Table is also what a value outside the three enumerators gets, since control leaves the
    // switch and reaches table().
    switch (format) {
    case LogbookFormat::Csv:
        return csv(flights);
    case LogbookFormat::Json:
        return json(flights);
    case LogbookFormat::Table:
        break;
    }
    return table(flights);
}

QStringList logbookHeadings(const QString& recordedHeading) {
    QStringList names;
    for (const char* heading : MissionHeadings)
        names << QString::fromLatin1(heading);
    // Index 1 is MissionHeadings' "Recorded" entry, replaced by the caller's heading.
    names[1] = recordedHeading;
    for (const ResultColumn& column : ResultColumns)
        names << QString::fromLatin1(column.heading);
    return names;
}
