// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <type_traits>

// Texts for people go through Qt's translation (QCoreApplication::translate), so they come out
// in the user's language once a translation is loaded; with none loaded they are the program's
// own English texts. Machine-readable output (--json, the mission file, the logbook's values)
// keeps those English source texts. A sentence that is both shown and written for programs is
// built in both languages at once: Sentence.

// Which language a text goes out in: Shown for people, Source for programs.
enum class TextLanguage { Shown, Source };

// `text` of translation context `context` in `language`: translated for Shown, as written for
// Source. `text` is marked for lupdate where it is written: QT_TRANSLATE_NOOP(context, "...").
[[nodiscard]] QString textIn(TextLanguage language, const char* context, const char* text);

// A date and time for people in the locale's short form (QLocale(), which --language sets), as
// "14.12.26, 02:38" in German; in the C locale in `fixedFormat` ("yyyy-MM-dd HH:mm").
[[nodiscard]] QString shownDateTime(const QDateTime& time, const QString& fixedFormat);

// A sentence of translation context `context`: `shown` translated, `source` as written, both
// with %n replaced by `n` (when n >= 0) and every arg() filled in alike. An argument that is
// itself a Sentence goes in in the same language as each side; several texts given to one arg()
// fill %1, %2, ... at once, as QString::arg does, so that a "%2" inside a name stays as it is.
class Sentence {
public:
    Sentence(const char* context, const char* text, int n = -1);

    template <typename... Texts>
    requires((std::is_same_v<Texts, QString> || std::is_same_v<Texts, Sentence>)&&...)
        [[nodiscard]] Sentence arg(const Texts&... values) const {
        return {shown.arg(shownSide(values)...), source.arg(sourceSide(values)...)};
    }
    [[nodiscard]] Sentence arg(qint64 value) const;
    [[nodiscard]] Sentence arg(int value) const { return arg(qint64{value}); }

    QString shown;
    QString source;

private:
    Sentence(QString shown, QString source);
    static const QString& shownSide(const QString& text) { return text; }
    static const QString& shownSide(const Sentence& text) { return text.shown; }
    static const QString& sourceSide(const QString& text) { return text; }
    static const QString& sourceSide(const Sentence& text) { return text.source; }
};
