// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/application.h"
#include "support/files.h"
#include "support/wait_until.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>

// The names the results watcher's tests know the shared helpers by (support/).
inline void ensureCoreApplication() {
    testsupport::ensureApplication();
}
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
}
template <class Done> bool waitUntil(Done done, int milliseconds = 20000) {
    return testsupport::waitUntil(done, std::chrono::milliseconds(milliseconds));
}

// Runs SQL statements on `path` through a connection of its own, as another program would.
inline void runSql(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}
