// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/application.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace testsupport {

void isolateSettings() {
    static QTemporaryDir* folder = nullptr; // lives until the program ends
    if (folder)
        return;
    folder = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder->path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
}

void ensureApplication() {
    isolateSettings();
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and the argv array: both live as long as it does.
    static int argc = 1;
    static char name[] = "sortie_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the program ends, as one made in main would
}

} // namespace testsupport
