// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/files.h"

#include <QFile>

namespace testsupport {

// A missing file and a file that cannot be opened both read as an empty array, so a test cannot
// tell either from an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate keeps the same file, with its hard links, and rewrites it; flush makes a failed
// buffered write fail this call instead of going unreported at close.
testing::AssertionResult writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return testing::AssertionFailure()
               << "cannot open " << path.toStdString() << ": " << file.errorString().toStdString();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return testing::AssertionFailure()
               << "cannot write " << path.toStdString() << ": " << file.errorString().toStdString();
    return testing::AssertionSuccess();
}

} // namespace testsupport
