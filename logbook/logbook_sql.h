// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the logbook's own sources share: its messages' translation context and its failures in
// plain words.

#include <QCoreApplication>
#include <QSqlError>
#include <QString>

// The logbook's messages, in translation context "Logbook".
class LogbookTexts {
    Q_DECLARE_TR_FUNCTIONS(Logbook)
};

// A database failure in plain words with what to do, SQLite's own text kept as the detail.
[[nodiscard]] QString plainReason(const QSqlError& error);
