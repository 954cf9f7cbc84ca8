// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString Option = QStringLiteral("--language");
// A catalogue's file name is this prefix, the language and ".qm", as in hasCatalogue.
const QString Catalogue = QStringLiteral("sortie-maker_");

// "de_DE.UTF-8", "de-AT", "fr@euro" and "de" all name the language "de"; "C" and "POSIX" name
// English.
QString languageOf(const QString& code) {
    // Dropping the codeset and modifier turns "de_DE.UTF-8" into "de_DE" and "fr@euro" into "fr";
    // the next line then turns "de_DE" and "de-AT" into "de". Lower-casing first makes "C" into
    // "c", which the test below maps to "en".
    QString language = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    return language == QLatin1String("c") || language == QLatin1String("posix")
               ? QStringLiteral("en")
               : language;
}

// The desktop's languages in order of preference. As the C library does for its own messages,
// LANGUAGE counts only when the locale for messages (LC_ALL, else LC_MESSAGES, else LANG) is set
// and not C: with LC_ALL=C a program speaks English, whatever LANGUAGE says.
QStringList desktopLanguages() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QString messages;
    // The first of these variables that is set decides, so LC_ALL wins over LC_MESSAGES and LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages.isEmpty())
            messages = qEnvironmentVariable(name);
    const QString locale = messages.section(QLatin1Char('.'), 0, 0);
    // "C.UTF-8" becomes "C" here. The single entry {"C"} maps to English in chooseLanguage, so
    // LANGUAGE is never consulted.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {QStringLiteral("C")};
#endif
    return QLocale::system().uiLanguages();
}

bool hasCatalogue(const QString& folder, const QString& language) {
    return QFileInfo(QDir(folder).filePath(Catalogue + language + QLatin1String(".qm"))).isFile();
}
} // namespace

QString takeLanguageOption(QStringList& arguments) {
    QString language;
    // The search starts at 1 to skip the program's name and ends at "--". After a removal i stays
    // where it is, so the argument that moved into place is examined, and a later option
    // overwrites an earlier one. A trailing "--language" with no value is left in the list.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--");) {
        if (arguments[i] == Option && i + 1 < arguments.size()) {
            language = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (arguments[i].startsWith(Option + QLatin1Char('='))) {
            language = arguments[i].mid(Option.size() + 1);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return language;
}

QString chooseLanguage(const QString& requested, const QStringList& preferred,
                       const QString& folder) {
    // A requested code replaces the desktop list entirely instead of being tried first.
    const QStringList candidates = requested.isEmpty() ? preferred : QStringList{requested};
    for (const QString& code : candidates) {
        const QString language = languageOf(code);
        // English ends the search, so with preferred {"en-US", "de"} the result is empty even when
        // a "de" catalogue exists. With {"fr-CA", "de"} and only a "de" catalogue, "fr" is skipped
        // and "de" is returned.
        if (language == QLatin1String("en"))
            return {};
        if (hasCatalogue(folder, language))
            return language;
    }
    return {};
}

QString translationsFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    // The "../share" path is cleaned so the folder reads without "bin/..".
    return QDir::cleanPath(program.filePath(QStringLiteral("../share/sortie-maker/translations")));
}

QString installTranslations(const QString& requested) {
    const QString folder = translationsFolder();
    const QString language = chooseLanguage(requested, desktopLanguages(), folder);
    // The requested code becomes the default locale as given, even when no catalogue is found for
    // it.
    if (!requested.isEmpty())
        QLocale::setDefault(QLocale(requested));
    if (language.isEmpty())
        return {};
    auto* app = QCoreApplication::instance();
    // Each translator is parented to the application object, so it lives as long as the
    // application. Each is installed only when its catalogue loaded, and Qt's own catalogue is
    // looked up in Qt's translations folder.
    auto* own = new QTranslator(app);
    if (own->load(Catalogue + language, folder))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}
