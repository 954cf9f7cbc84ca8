// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a translation: every text it shows or gives assistive tools is translated,
// but for the game's and the mission's own data.
#include "main_window.h"
#include "splash_window.h"
#include "support/application.h"
#include "support/marking_translator.h"
#include "support/temporary_game.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::MarkingTranslator;

// Controls whose text is data, not the window's own words: the game's names, the mission's
// summary and choices (translated where the mission library makes them), numbers.
bool showsData(const QObject* object) {
    static const QStringList names = {
        "summaryLabel",     "selectionCaptionLabel", "warningsLabel",   "pickedNameLabel0",
        "pickedNameLabel1", "hoverNameLabel",        "mapHoverLabel",   "airbaseLabel",
        "randomLocksLabel", "bearingLabel",          "descriptionEdit", "missionFileNameEdit",
        "randomSeedEdit"};
    const QString name = object->objectName();
    return names.contains(name) || name.startsWith(QLatin1String("aircraftCell")) ||
           name.startsWith(QLatin1String("optionCell"));
}

// The texts of the window's widgets and actions: how many there are (not empty), and those not
// translated, as "object (class): property: text".
struct WindowTexts {
    int count = 0;
    QStringList untranslated;
};

WindowTexts windowTexts(const QWidget& window) {
    WindowTexts texts;
    QStringList& found = texts.untranslated;
    const auto check = [&](const QObject* object, const char* property, const QString& text) {
        texts.count += text.trimmed().isEmpty() ? 0 : 1;
        if (!text.trimmed().isEmpty() && !MarkingTranslator::marked(text))
            found << QStringLiteral("%1 (%2): %3: %4")
                         .arg(object->objectName(),
                              QLatin1String(object->metaObject()->className()),
                              QLatin1String(property), text);
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets << const_cast<QWidget*>(&window);
    for (const QWidget* widget : widgets) {
        check(widget, "accessible name", widget->accessibleName());
        if (showsData(widget))
            continue;
        check(widget, "accessible description", widget->accessibleDescription());
        check(widget, "tooltip", widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(widget, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(widget, "text", button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            check(widget, "title", box->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            check(widget, "placeholder", edit->placeholderText());
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        check(action, "text", action->text());
        check(action, "tooltip", action->toolTip());
    }
    return texts;
}

class TranslatedWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
        game = std::make_unique<testsupport::TemporaryGame>();
        ASSERT_TRUE(game->made());
    }
    static void TearDownTestSuite() { game.reset(); }
    void SetUp() override {
        window = std::make_unique<MainWindow>(game->path());
        window->confirm = [](const QString&) { return true; };
        window->start();
    }
    void TearDown() override { window.reset(); }

    static inline std::unique_ptr<testsupport::TemporaryGame> game;
    MarkingTranslator translation; // before the window and after it
    std::unique_ptr<MainWindow> window;
};

TEST_F(TranslatedWindow, EveryTextOfBothPagesIsTranslated) {
    window->showMapPage(); // builds the map page's strip
    window->showAircraftPage();
    const WindowTexts texts = windowTexts(*window);
    EXPECT_GT(texts.count, 120); // every control's, not a few
    EXPECT_TRUE(texts.untranslated.isEmpty()) << texts.untranslated.join('\n').toStdString();
    // The splash window's own texts (a map build's progress is the map library's).
    const SplashWindow splash;
    EXPECT_TRUE(MarkingTranslator::marked(splash.message())) << splash.message().toStdString();
    EXPECT_TRUE(MarkingTranslator::marked(splash.windowTitle()));
}

// Texts the window makes later from the user's work: each one sentence, its names put in.
TEST_F(TranslatedWindow, TextsMadeLaterAreTranslatedAsWholeSentences) {
    window->document().toggleLocks({ChoiceField::GroundStart, ChoiceField::Target});
    window->saveMission();
    window->showMapPage();
    window->showAircraftPage();
    const QStringList found = windowTexts(*window).untranslated;
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();

    const auto marked = [](const QString& text) {
        return MarkingTranslator::Open + text + MarkingTranslator::Close;
    };
    const auto* groundStart =
        window->findChild<QAbstractButton*>(QStringLiteral("groundStartCheck"));
    ASSERT_NE(groundStart, nullptr);
    EXPECT_EQ(groundStart->text(), marked(marked(QStringLiteral("Groundstart")) + " (locked)"));
    const auto* target = window->findChild<QLabel*>(QStringLiteral("pickedNameLabel0"));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->text(), marked(window->document().state().targetName + " (locked)"));
}

} // namespace
