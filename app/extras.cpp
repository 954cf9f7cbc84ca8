// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QStringList>

namespace {

ExtrasInterface* load(QString& error) {
    // Beside the program (in the build folder, and on Windows), else where it is installed.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList problems;
    for (const QString& folder :
         {programFolder.path(), programFolder.filePath(QStringLiteral(SORTIE_EXTRAS_DIR))}) {
        // Qt checks the module's Qt version and build key before it is loaded.
        QPluginLoader loader(QDir(folder).filePath(QStringLiteral(SORTIE_EXTRAS_FILE)));
        QObject* instance = loader.instance();
        if (!instance) {
            problems << loader.errorString();
            continue;
        }
        if (auto* extras = qobject_cast<ExtrasInterface*>(instance))
            return extras;
        error =
            QCoreApplication::translate("ExtrasModule", "%1 is not this program's extras module.")
                .arg(QDir::toNativeSeparators(loader.fileName()));
        return nullptr;
    }
    error = QCoreApplication::translate("ExtrasModule",
                                        "The program's extras module cannot be loaded: %1")
                .arg(problems.join(QStringLiteral("; ")));
    return nullptr;
}

} // namespace

ExtrasInterface* extrasModule(QString* error) {
    static QString failure;
    static ExtrasInterface* const module = load(failure);
    if (!module && error)
        *error = failure;
    return module;
}
