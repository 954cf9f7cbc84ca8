// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A translation into a made-up language, for tests: every text passed through Qt's translation
// (tr(), QCoreApplication::translate, Qt's own texts) comes back between ⟦ and ⟧, its %1 and %n
// kept. A test sees which texts reach people translated and which stay as they are.
#include <QCoreApplication>
#include <QTranslator>

namespace testsupport {

class MarkingTranslator : public QTranslator {
public:
    static inline const QString Open = QStringLiteral("\u27E6");
    static inline const QString Close = QStringLiteral("\u27E7");

    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char*, const char* sourceText, const char*,
                                    int) const override {
        return Open + QString::fromUtf8(sourceText) + Close;
    }

    // Whether `text` holds a translated text, whole or in part.
    [[nodiscard]] static bool marked(const QString& text) {
        return text.contains(Open) && text.contains(Close);
    }
};

} // namespace testsupport
