// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/wait_until.h"

#include <QFileInfo>
#include <QTest>

namespace testsupport {

// The chrono count is narrowed to the int milliseconds that QTest::qWaitFor takes, which polls the
// condition while it runs the event loop.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

// Capturing path and size by reference holds because waitUntil polls only within this call; a file
// matches only once its size equals size exactly.
bool waitForFile(const QString& path, qint64 size, std::chrono::milliseconds timeout) {
    return waitUntil(
        [&] {
            // A new QFileInfo on each poll reads existence and size anew, instead of reusing what
            // an earlier poll saw.
            const QFileInfo file(path);
            return file.exists() && file.size() == size;
        },
        timeout);
}

} // namespace testsupport
