// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of language: --language taken from the arguments, the language chosen from it or
// the desktop's languages, and dates for people in the locale.
#include "language.h"
#include "translated_text.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Language, TheOptionIsTakenFromTheArguments) {
    struct Case {
        QStringList arguments;
        QString language;
        QStringList rest;
    };
    const std::vector<Case> cases = {
        {{"p"}, "", {"p"}},
        {{"p", "--language", "de"}, "de", {"p"}},
        {{"p", "--language=fr", "check", "a.msn"}, "fr", {"p", "check", "a.msn"}},
        {{"p", "check", "--language", "fr", "a.msn"}, "fr", {"p", "check", "a.msn"}},
        {{"p", "--language", "de", "--language", "fr"}, "fr", {"p"}}, // the last counts
        {{"p", "make", "--", "--language", "de"}, "", {"p", "make", "--", "--language", "de"}},
        {{"p", "--language"}, "", {"p", "--language"}},   // no value: the parser says so
        {{"--language", "de"}, "", {"--language", "de"}}, // the program's own name
    };
    for (const Case& c : cases) {
        QStringList arguments = c.arguments;
        EXPECT_EQ(takeLanguageOption(arguments), c.language) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(arguments, c.rest) << c.arguments.join(' ').toStdString();
    }
}

TEST(Language, TheFirstLanguageWithACatalogueOrEnglishIsChosen) {
    const QTemporaryDir folder;
    for (const char* name : {"sortie-maker_de.qm", "sortie-maker_fr.qm"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        QString requested;
        QStringList preferred;
        QString chosen;
    };
    const std::vector<Case> cases = {
        {"", {"de-DE", "en-US"}, "de"},
        {"", {"fr-CA"}, "fr"},
        {"", {"sv-SE", "fr-FR", "de"}, "fr"}, // none for Swedish
        {"", {"en-GB", "de-DE"}, "en"},       // English first: the texts as written
        {"", {"C"}, "en"},
        {"", {}, "en"},
        {"de_DE.UTF-8", {"fr"}, "de"}, // the one asked for, not the desktop's
        {"fr@euro", {"de"}, "fr"},
        {"en", {"de"}, "en"},
        {"C", {"de"}, "en"},
        {"sv", {"de"}, "en"}, // asked for one there is none of: English, not the desktop's
    };
    for (const Case& c : cases) {
        const QString chosen = chooseLanguage(c.requested, c.preferred, folder.path());
        EXPECT_EQ(chosen.isEmpty() ? QStringLiteral("en") : chosen, c.chosen)
            << c.requested.toStdString() << " / " << c.preferred.join(',').toStdString();
    }
}

TEST(Language, DatesForPeopleFollowTheLocaleButTheCLocaleKeepsItsFixedForm) {
    const QDateTime time(QDate(2026, 12, 14), QTime(2, 38));
    const QString fixed = QStringLiteral("yyyy-MM-dd HH:mm");
    struct Case {
        QLocale locale;
        QString shown;
    };
    const std::vector<Case> cases = {
        {QLocale::c(), "2026-12-14 02:38"},
        {QLocale(QLocale::German, QLocale::Germany),
         QLocale(QLocale::German).toString(time, QLocale::ShortFormat)},
        {QLocale(QLocale::French, QLocale::France),
         QLocale(QLocale::French).toString(time, QLocale::ShortFormat)}};
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(shownDateTime(time, fixed), c.shown) << c.locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_NE(cases[1].shown, cases[0].shown);
    EXPECT_NE(cases[2].shown, cases[1].shown);
}

} // namespace
