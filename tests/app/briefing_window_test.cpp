// SPDX-License-Identifier: GPL-3.0-or-later
// The briefing card from the window: Ctrl+P opens its preview on either page; a file is written
// only where the user chooses one.
#include "window_fixture.h"

#include "briefing_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>

namespace {

QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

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
        dialog->findChild<QComboBox*>(QStringLiteral("cardSizeBox"))->setCurrentIndex(1);
        EXPECT_NE(preview->pixmap().size(), a5) << "the kneeboard card has its own shape";
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(filesBelow(game->path()), before) << "nothing written without a choice";

    QTemporaryDir chosen;
    key(Qt::Key_P, Qt::ControlModifier);
    auto* dialog = window->findChild<BriefingDialog*>(QStringLiteral("briefingDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->savePng(chosen.filePath(QStringLiteral("card.png"))));
    EXPECT_TRUE(dialog->savePdf(chosen.filePath(QStringLiteral("card.pdf"))));
    EXPECT_EQ(QImage(chosen.filePath(QStringLiteral("card.png"))).size(), QSize(1165, 1654));
    EXPECT_TRUE(QFile(chosen.filePath(QStringLiteral("card.pdf"))).size() > 1000);
    dialog->close();
}

} // namespace
