// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>

// Waiting for something to happen instead of sleeping for a guessed time.
namespace testsupport {

// Runs the event loop (QTest::qWaitFor) until `condition` holds or `timeout` passes; returns
// whether it holds. A condition that already holds returns at once, without running events.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Waits until the file at `path` exists and holds `size` bytes; returns whether it does.
[[nodiscard]] bool waitForFile(const QString& path, qint64 size,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace testsupport
