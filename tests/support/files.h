// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Reading and writing whole files in tests.
namespace testsupport {

// The bytes of the file at `path`; empty when it is missing or cannot be read.
[[nodiscard]] QByteArray readFile(const QString& path);

// Writes `bytes` to the file at `path` in place, as another program would: an existing file is
// truncated and rewritten, not replaced. Fails, naming the path, when it cannot be written
// whole. Use demo::writeFile for an atomic write.
[[nodiscard]] testing::AssertionResult writeFile(const QString& path, const QByteArray& bytes);

} // namespace testsupport
