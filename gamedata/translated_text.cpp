// SPDX-License-Identifier: GPL-3.0-or-later
#include "translated_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// The source text as QCoreApplication::translate gives it when nothing is translated.
QString untranslated(const char* text, int n) {
    QString result = QString::fromUtf8(text);
    // Like translate, %n is filled only for n >= 0. With Sentence's default of -1, the source side
    // keeps %n as written.
    if (n >= 0)
        result.replace(QLatin1String("%n"), QString::number(n));
    return result;
}
} // namespace

QString textIn(TextLanguage language, const char* context, const char* text) {
    // Source skips translate, so the text stays as written even when a translation is loaded.
    return language == TextLanguage::Shown ? QCoreApplication::translate(context, text)
                                           : QString::fromUtf8(text);
}

QString shownDateTime(const QDateTime& time, const QString& fixedFormat) {
    const QLocale locale;
    // A default-constructed QLocale is the application's default locale. Only the C locale takes
    // `fixedFormat`, which gives output that does not depend on a language.
    return locale.language() == QLocale::C ? time.toString(fixedFormat)
                                           : locale.toString(time, QLocale::ShortFormat);
}

Sentence::Sentence(const char* context, const char* text, int n)
    : shown(QCoreApplication::translate(context, text, nullptr, n)), source(untranslated(text, n)) {
}

Sentence::Sentence(QString shown, QString source)
    : shown(std::move(shown)), source(std::move(source)) {}

Sentence Sentence::arg(qint64 value) const {
    // Both sides receive the same number, so the shown and source texts fill the same %1 alike.
    return {shown.arg(value), source.arg(value)};
}
