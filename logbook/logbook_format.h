// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"

#include <QString>
#include <QStringList>

#include <vector>

enum class LogbookFormat { Table, Csv, Json };

// The flights as text: an aligned plain-text table, CSV (RFC 4180: a heading line, fields
// quoted where needed, CR LF line ends) or a JSON array of objects. Codes (fate, rating,
// outcome, promotion, medal) are written in the report's words, in JSON as "<key>_text" beside
// the number; other values in their shortest decimal form; a value the results file did not
// hold is empty (null in JSON).
[[nodiscard]] QString formatLogbook(const std::vector<Flight>& flights, LogbookFormat format);

// The column headings of a flight, in the order of the window's table and the text formats; the
// record time's heading is the caller's ("Recorded (UTC)" in text, where no time zone is shown).
[[nodiscard]] QStringList logbookHeadings(const QString& recordedHeading);
