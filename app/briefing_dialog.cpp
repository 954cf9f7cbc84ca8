// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_dialog.h"

#include "briefing_output.h"
#include "extras.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int PreviewDpi = 72;
} // namespace

BriefingDialog::BriefingDialog(BriefingCard card, QWidget* parent)
    : QDialog(parent), card(std::move(card)), sizeBox(new QComboBox(this)),
      preview(new QLabel(this)) {
    setObjectName(QStringLiteral("briefingDialog"));
    setWindowTitle(tr("Briefing card"));
    setAttribute(Qt::WA_DeleteOnClose);
    sizeBox->setObjectName(QStringLiteral("cardSizeBox"));
    sizeBox->addItems({tr("A5"), tr("Kneeboard (5.5 x 8.5 in)")});
    sizeBox->setAccessibleName(tr("Card size"));
    preview->setObjectName(QStringLiteral("cardPreview"));
    preview->setAccessibleName(tr("Briefing card preview"));
    preview->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& text, auto slot) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        connect(button, &QPushButton::clicked, this, slot);
    };
    add(tr("&Print..."), [this] { print(); });
    add(tr("Save as P&DF..."),
        [this] { chooseAndSave(tr("PDF files (*.pdf)"), QStringLiteral("pdf")); });
    add(tr("Save as P&NG..."),
        [this] { chooseAndSave(tr("PNG pictures (*.png)"), QStringLiteral("png")); });
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Size:"), this));
    top->addWidget(sizeBox);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(preview, 1);
    layout->addWidget(buttons);
    connect(sizeBox, &QComboBox::currentIndexChanged, this, &BriefingDialog::showPreview);
    showPreview();
}

CardSize BriefingDialog::cardSize() const {
    return sizeBox->currentIndex() == 0 ? CardSize::A5 : CardSize::Kneeboard;
}

void BriefingDialog::showPreview() {
    const QImage image = briefingImage(card, cardSize(), PreviewDpi * 2);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2.0); // drawn at twice the size: sharp on any screen
    preview->setPixmap(pixmap);
}

// The print dialog lives in the extras module, loaded here the first time; the card is drawn on
// the printer chosen as on any page.
void BriefingDialog::print() {
    QString problem;
    if (ExtrasInterface* extras = extrasModule(&problem)) {
        const std::unique_ptr<QPagedPaintDevice> printer(extras->choosePrinter(
            this, QPageSize(cardSizeMillimetres(cardSize()), QPageSize::Millimeter),
            card.choices.description));
        QPainter painter;
        if (printer && !painter.begin(printer.get())) {
            problem = tr("The printer could not be started.");
        } else if (printer) {
            const QRectF page = printer->pageLayout().paintRectPixels(printer->logicalDpiX());
            drawBriefingCard(painter, page.translated(-page.topLeft()), card);
        }
    }
    reportResult(problem);
}

void BriefingDialog::chooseAndSave(const QString& filter, const QString& suffix) {
    const QString name =
        (card.choices.fileName.isEmpty() ? QStringLiteral("briefing") : card.choices.fileName) +
        QLatin1Char('.') + suffix;
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save the briefing card"), name, filter);
    if (path.isEmpty())
        return;
    if (suffix == QLatin1String("pdf"))
        savePdf(path);
    else
        savePng(path);
}

bool BriefingDialog::savePdf(const QString& path) {
    return reportResult(writeBriefingPdf(card, cardSize(), path));
}

bool BriefingDialog::savePng(const QString& path) {
    return reportResult(writeBriefingPng(card, cardSize(), path));
}

bool BriefingDialog::reportResult(const QString& problem) {
    if (problem.isEmpty())
        return true;
    QMessageBox::warning(this, QStringLiteral("Qex Sortie Maker"), problem);
    return false;
}
