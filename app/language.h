// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The language of the program's texts: the desktop's (QLocale::system().uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG), or the one named with --language CODE.
// English is the language the texts are written in: for it, and for the C locale, no
// translation is loaded and every text stays as written.

// Removes "--language CODE" or "--language=CODE" from `arguments` (before a "--"), returning
// CODE, or an empty text when it is not given. The last one given counts.
[[nodiscard]] QString takeLanguageOption(QStringList& arguments);

// The language to translate into, "de" or "fr" or another with a catalogue in `folder`, or an
// empty text for English: `requested` (a code such as "de", "de_DE", "fr-CA" or "C") when
// given, else the first of `preferred` (the desktop's languages, in order) that is English or
// has a catalogue.
[[nodiscard]] QString chooseLanguage(const QString& requested, const QStringList& preferred,
                                     const QString& folder);

// Where the program's catalogues (sortie-maker_LANG.qm) are: beside the program in a folder
// "translations" (the build folder, Windows), else share/sortie-maker/translations beside the
// program's bin folder (an installation under any prefix). Needs the application object.
[[nodiscard]] QString translationsFolder();

// Loads the program's catalogue and Qt's own (qtbase_LANG.qm) for `requested` or the
// desktop's language, installs them in the application object, and makes that language's
// locale the default when one was requested. Returns the language chosen (empty: English).
QString installTranslations(const QString& requested);
