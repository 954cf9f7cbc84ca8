// SPDX-License-Identifier: GPL-3.0-or-later
// The briefing card from the window: Ctrl+P opens its preview on either page; a file is written
// only where the user chooses one.
#include "window_fixture.h"

#include "briefing_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

namespace {

// Collects every file below `folder`, subfolders included, and sorts the paths so that two
// listings compare equal whatever order the iterator visits them in. Only paths are compared, not
// sizes or contents, and hidden files are not listed because the filter lacks QDir::Hidden.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The listing is taken before any dialog opens, so a file written by opening the preview or by
// changing the card size on either page shows up in the comparison at the end.
TEST_F(ActiveWindowTest, BriefingCardPreviewsAndSavesOnlyWhereAsked) {
    const QStringList before = filesBelow(game->path());
    for (const bool mapPage : {false, true}) {
        if (mapPage)
            key(Qt::Key_T, Qt::AltModifier);
        key(Qt::Key_P, Qt::ControlModifier);
        auto* dialog = window->findChild<BriefingDialog*>(QStringLiteral("briefingDialog"));
        ASSERT_NE(dialog, nullptr) << (mapPage ? "map page" : "aircraft page");
        EXPECT_TRUE(dialog->isVisible());
        const auto* preview = dialog->findChild<QLabel*>(QStringLiteral("cardPreview"));
        ASSERT_FALSE(preview->pixmap().isNull());
        const QSize a5 = preview->pixmap().size();
        // Index 1 of the size box gives another card shape, so the preview's pixmap must be
        // rebuilt at a new size, not just repainted.
        dialog->findChild<QComboBox*>(QStringLiteral("cardSizeBox"))->setCurrentIndex(1);
        EXPECT_NE(preview->pixmap().size(), a5) << "the kneeboard card has its own shape";
        dialog->close();
        // Running the deferred deletions before the next pass removes a closed dialog that was
        // scheduled for deletion, so findChild on the next pass finds only the newly opened one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(filesBelow(game->path()), before) << "nothing written without a choice";

    // The chosen folder lies outside the game folder and is removed when `chosen` goes out of
    // scope. savePng and savePdf take paths directly, so no file dialog is involved.
    QTemporaryDir chosen;
    key(Qt::Key_P, Qt::ControlModifier);
    auto* dialog = window->findChild<BriefingDialog*>(QStringLiteral("briefingDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->savePng(chosen.filePath(QStringLiteral("card.png"))));
    EXPECT_TRUE(dialog->savePdf(chosen.filePath(QStringLiteral("card.pdf"))));
    // This is a fresh dialog whose size box was not touched, so the PNG has the default card's
    // pixel size. The PDF is only checked to hold more than 1000 bytes.
    EXPECT_EQ(QImage(chosen.filePath(QStringLiteral("card.png"))).size(), QSize(1165, 1654));
    EXPECT_TRUE(QFile(chosen.filePath(QStringLiteral("card.pdf"))).size() > 1000);
    dialog->close();
}

// Its boxes are named by their labels, the card's text is the preview's description, and files
// are offered in the documents folder, then where a card was saved last, named after the mission.
TEST_F(ActiveWindowTest, BriefingCardSpeaksAndSavesWhereTheUserKeepsDocuments) {
    // With the settings file removed, no folder remembered by another test exists, so the
    // suggested path must fall back to the documents folder.
    QFile::remove(UserSettings::defaultFile()); // the tests share one configuration folder
    key(Qt::Key_P, Qt::ControlModifier);
    auto* dialog = window->findChild<BriefingDialog*>(QStringLiteral("briefingDialog"));
    ASSERT_NE(dialog, nullptr);
    // A combo box counts as labelled when some label in the dialog has it as its buddy, which is
    // how the label's text names the box for assistive tools.
    for (const char* name : {"cardSizeBox", "mapColoursBox"}) {
        auto* box = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        bool labelled = false;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labelled = labelled || label->buddy() == box;
        EXPECT_TRUE(labelled) << name;
    }
    const QString said =
        dialog->findChild<QLabel*>(QStringLiteral("cardPreview"))->accessibleDescription();
    for (const char* expected : {"My aircraft: ", "Target: ", "Bearing from home base to target: "})
        EXPECT_TRUE(said.contains(QLatin1String(expected))) << expected;

    // This mirrors the fallback that the expected path relies on: the documents folder, or the
    // home folder when the platform reports none.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    const QString typed =
        window->findChild<QLineEdit*>(QStringLiteral("missionFileNameEdit"))->text();
    EXPECT_EQ(dialog->suggestedPath(QStringLiteral("pdf")),
              QDir(documents).filePath(typed + QStringLiteral(".pdf")));
    EXPECT_EQ(dialog->mapColours(QStringLiteral("pdf")), CardColours::PrintFriendly);
    EXPECT_EQ(dialog->mapColours(QStringLiteral("png")), CardColours::Game);

    // Saving a PNG into `chosen` should make the reopened dialog suggest that folder. Absolute
    // paths are compared on both sides so that a relative or differently written temporary path
    // still matches.
    QTemporaryDir chosen;
    EXPECT_TRUE(dialog->savePng(chosen.filePath(QStringLiteral("card.png"))));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    key(Qt::Key_P, Qt::ControlModifier);
    dialog = window->findChild<BriefingDialog*>(QStringLiteral("briefingDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QFileInfo(dialog->suggestedPath(QStringLiteral("png"))).absolutePath(),
              QFileInfo(chosen.path()).absoluteFilePath())
        << "the folder saved in last";
    dialog->close();
    // The remembered folder is removed again so that later tests sharing the configuration folder
    // start without it.
    QFile::remove(UserSettings::defaultFile());
}

} // namespace
