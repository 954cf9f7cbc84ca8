// SPDX-License-Identifier: GPL-3.0-or-later
// The "Nation" box at any device pixel ratio (the suite runs it at 1, 1.5 and 2): its caption is
// drawn whole, and each button holds its whole circle inside the frame.
#include "window_fixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

using NationBoxTest = WindowTest;

// The pixels of `a` that are ink (darker than mid-grey) and differ in `b`.
int inkCoveredIn(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += qGray(a.pixel(x, y)) < 128 && a.pixel(x, y) != b.pixel(x, y);
    return count;
}

TEST_F(NationBoxTest, HighDpiCaptionAndButtonsNeitherOverlapNorAreCut) {
    QGroupBox* box = ui.nationBox;
    // The caption and the frame as drawn without the buttons are drawn the same with them.
    for (QRadioButton* button : ui.nationButtons)
        button->hide();
    const QImage bare = box->grab().toImage();
    for (QRadioButton* button : ui.nationButtons)
        button->show();
    const QImage whole = box->grab().toImage();
    ASSERT_EQ(bare.size(), whole.size());
    EXPECT_EQ(inkCoveredIn(bare, whole), 0);

    QRect above;
    for (QRadioButton* button : ui.nationButtons) {
        const QString name = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect circle =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        EXPECT_TRUE(button->rect().contains(circle)) << name.toStdString();
        EXPECT_GE(button->height(), button->sizeHint().height()) << name.toStdString();
        EXPECT_TRUE(box->rect().adjusted(1, 1, -1, -1).contains(button->geometry()))
            << name.toStdString();
        EXPECT_FALSE(button->geometry().intersects(above)) << name.toStdString();
        above = button->geometry();
    }
    // The box keeps its place above "Currently selecting".
    const auto* selecting = window->findChild<QWidget*>(QStringLiteral("selectingLabel"));
    ASSERT_NE(selecting, nullptr);
    EXPECT_LT(box->geometry().bottom(), selecting->geometry().top());
}

} // namespace
