// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German and in French: the compiled catalogues load, and every text the window
// shows fits its control at the window's fixed design size, measured with the control's own
// font (a text too wide is cut off, one too tall loses lines).
#include "choice_board.h"
#include "command_button.h"
#include "mission_rules.h"
#include "option_groups.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTranslator>

namespace {

struct Language {
    const char* code; // "en": no catalogue, the texts as written
    const char* exit; // the EXIT command, as translated: the catalogue is the one loaded
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

// The pixels by which `text` shown in `widget` runs over its room (0 when it fits).
int overflow(const QWidget& widget, const QString& text) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        if (!label->wordWrap()) {
            const int tall = metrics.height() * static_cast<int>(lines.size());
            return std::max({0, widest - room.width(), tall - room.height()});
        }
        int word = 0;
        for (const QString& piece : text.split(QRegularExpression(QStringLiteral("\\s+"))))
            word = std::max(word, metrics.horizontalAdvance(piece));
        const QRect wrapped = metrics.boundingRect(room, Qt::TextWordWrap, text);
        return std::max({0, word - room.width(), wrapped.height() - room.height()});
    }
    if (const auto* command = qobject_cast<const CommandButton*>(&widget))
        return std::max(0, widest + 2 - command->width()); // inside its one-pixel box
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        QStyleOptionButton option; // the room beside the box or circle, as the style draws it
        option.initFrom(&widget);
        const bool check = qobject_cast<const QCheckBox*>(&widget) != nullptr;
        const QRect room = widget.style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &widget);
        return std::max(0, widest - room.width());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return std::max(0, button->sizeHint().width() - button->width());
    if (qobject_cast<const QGroupBox*>(&widget))
        return std::max(0, widest + 2 - widget.width()); // the caption, centred over the frame
    return 0;
}

// The text a control shows (a tool button showing only its icon shows none).
QString shownText(const QWidget& widget) {
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget))
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    return {};
}

class TranslationFit : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        if (GetParam().code == std::string("en"))
            return WindowTest::SetUp();
        ASSERT_TRUE(own.load(QStringLiteral("sortie-maker_%1").arg(GetParam().code),
                             QStringLiteral(SORTIE_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&own);
        if (qt.load(QStringLiteral("qtbase_%1").arg(GetParam().code),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        WindowTest::SetUp();
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&own);
    }

    // Every visible text of the page shown, as "object: text (N px over)".
    QStringList textsOverflowing() const {
        QStringList found;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            const QString text = shownText(*widget);
            if (!widget->isVisibleTo(window.get()) || text.isEmpty())
                continue;
            if (const int over = overflow(*widget, text); over > 0)
                found << QStringLiteral("%1: %2 (%3 px over)")
                             .arg(widget->objectName(), text)
                             .arg(over);
        }
        return found;
    }

    QTranslator own;
    QTranslator qt;
};

TEST_P(TranslationFit, TheCatalogueIsTheOneLoaded) {
    EXPECT_EQ(ui.exitCommand->text(), QString::fromUtf8(GetParam().exit));
}

TEST_P(TranslationFit, EveryTextOfBothPagesFitsItsControl) {
    window->show();
    QStringList found = textsOverflowing();
    window->showMapPage();
    found << textsOverflowing();
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// The board's cells show, one at a time, an option row's title and each of its values, and an
// aircraft's name with the slots that hold it.
TEST_P(TranslationFit, EveryTextOfTheBoardsCellsFits) {
    QStringList found;
    const auto check = [&found](QLabel* cell, const QString& text) {
        if (const int over = overflow(*cell, text); over > 0)
            found << QStringLiteral("%1: %2 (%3 px over)").arg(cell->objectName(), text).arg(over);
    };
    check(ui.optionCells[0], optionRowTitle(0) + QStringLiteral("\n12"));
    for (int row = 1; row < OptionRowCount; ++row)
        for (const QString& caption : optionGroup(*optionRowGroup(row)).captions)
            check(ui.optionCells[static_cast<std::size_t>(row)],
                  optionRowTitle(row) + QLatin1Char('\n') + shownName(caption));
    const std::array<const char*, 4> roles = {"My plane", "My support planes", "Enemy #1 plane",
                                              "Enemy #2  plane"};
    for (QLabel* cell : ui.aircraftCells)
        for (const char* role : roles)
            check(cell, QStringLiteral("Spitfire Mk IX\n") +
                            QCoreApplication::translate("AircraftCells", role));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// Texts shown later beside the board and on the map: the slot being chosen, what the pointer is
// over, the bearing.
TEST_P(TranslationFit, EveryTextShownLaterFits) {
    QStringList found;
    const auto check = [&found](QLabel* label, const QString& text) {
        if (const int over = overflow(*label, text); over > 0)
            found << QStringLiteral("%1: %2 (%3 px over)").arg(label->objectName(), text).arg(over);
    };
    for (int slot = 0; slot < 4; ++slot)
        check(ui.selectionCaptionLabel, shownName(slotCaption(slot)));
    check(ui.airbaseLabel, QCoreApplication::translate("MapPage", "Valid Airbase"));
    check(ui.bearingLabel,
          QCoreApplication::translate("MapPage", "Bearing from home base to target: %1°").arg(359));
    check(ui.bearingLabel,
          QCoreApplication::translate("MapPage", "Home base and target lie at the same place"));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFit,
                         ::testing::Values(Language{"en", "EXIT"}, Language{"de", "ENDE"},
                                           Language{"fr", "QUITTER"}),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
