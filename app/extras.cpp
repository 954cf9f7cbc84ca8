// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace {
using Entry = const ExtrasModule* (*)();

const ExtrasModule* checked(Entry entry, const QString& where, QString& error) {
    const ExtrasModule* module = entry ? entry() : nullptr;
    if (module && module->interfaceVersion == ExtrasInterfaceVersion)
        return module;
    error = QStringLiteral("%1 is not this program's extras module.").arg(where);
    return nullptr;
}

const ExtrasModule* load(QString& error) {
#ifdef Q_OS_UNIX
    // A program linked with the module (the tests are) finds it loaded already.
    if (auto entry = reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, ExtrasEntryPoint)))
        return checked(entry, QStringLiteral("The module linked in"), error);
#endif
    // Beside the program (in the build folder), else where it is installed.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList problems;
    for (const QString& folder :
         {programFolder.path(), programFolder.filePath(SORTIE_EXTRAS_DIR)}) {
        QLibrary library(QDir(folder).filePath(QStringLiteral(SORTIE_EXTRAS_FILE)));
        if (!library.load()) {
            problems << library.errorString();
            continue;
        }
        return checked(reinterpret_cast<Entry>(library.resolve(ExtrasEntryPoint)),
                       library.fileName(), error);
    }
    error = QStringLiteral("The program's extras module cannot be loaded: %1")
                .arg(problems.join(QStringLiteral("; ")));
    return nullptr;
}
} // namespace

const ExtrasModule* extrasModule(QString* error) {
    static QString failure;
    static const ExtrasModule* const module = load(failure);
    if (!module && error)
        *error = failure;
    return module;
}
