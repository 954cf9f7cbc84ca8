// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_dialog.h"

#include "briefing_output.h"
#include "extras.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <memory>

namespace {
// showPreview draws the card at twice this density (144 dpi) and sets a device pixel ratio of 2,
// so the pixmap takes the logical size of a 72-dpi picture.
constexpr int PreviewDpi = 72;
} // namespace

BriefingDialog::BriefingDialog(BriefingCard card, UserSettings settings, QWidget* parent)
    : QDialog(parent), card(std::move(card)), settings(std::move(settings)),
      sizeBox(new QComboBox(this)), coloursBox(new QComboBox(this)), preview(new QLabel(this)) {
    setObjectName(QStringLiteral("briefingDialog"));
    setWindowTitle(tr("Briefing card"));
    // The dialog deletes itself once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    sizeBox->setObjectName(QStringLiteral("cardSizeBox"));
    // cardSize reads the index: 0 is A5 and any other is Kneeboard, so this order must match it.
    sizeBox->addItems({tr("A5"), tr("Kneeboard (5.5 x 8.5 in)")});
    sizeBox->setAccessibleName(tr("Card size"));
    coloursBox->setObjectName(QStringLiteral("mapColoursBox"));
    // mapColours depends on this order: 0 picks by output, 1 is print-friendly, 2 is the game's
    // colours.
    coloursBox->addItems(
        {tr("Light for PDF and paper, the game's for PNG"), tr("Light"), tr("The game's colours")});
    coloursBox->setAccessibleName(tr("Map colours"));
    preview->setObjectName(QStringLiteral("cardPreview"));
    preview->setAccessibleName(tr("Briefing card preview"));
    preview->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(this);
    // Action-role buttons call their slot and leave the dialog open, so several outputs can be
    // made in one visit.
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
    // Close has the reject role, so its click and Escape both end up in reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    // Each label's buddy takes the focus when the label's mnemonic (Alt+S, Alt+M) is pressed.
    for (auto [text, box] : {std::pair{tr("&Size:"), sizeBox}, {tr("&Map colours:"), coloursBox}}) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        top->addWidget(label);
        top->addWidget(box);
    }
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(preview, 1);
    layout->addWidget(buttons);
    // A change in either box redraws the preview.
    connect(sizeBox, &QComboBox::currentIndexChanged, this, &BriefingDialog::showPreview);
    connect(coloursBox, &QComboBox::currentIndexChanged, this, &BriefingDialog::showPreview);
    // Drawn once here so that the dialog opens with a picture before any box changes.
    showPreview();
}

CardSize BriefingDialog::cardSize() const {
    return sizeBox->currentIndex() == 0 ? CardSize::A5 : CardSize::Kneeboard;
}

CardColours BriefingDialog::mapColours(const QString& output) const {
    switch (coloursBox->currentIndex()) {
    case 1:
        return CardColours::PrintFriendly;
    case 2:
        return CardColours::Game;
    default:
        // With the first item chosen, "png" gets the game's colours while "pdf" and "paper" get
        // light ones.
        return output == QLatin1String("png") ? CardColours::Game : CardColours::PrintFriendly;
    }
}

BriefingCard BriefingDialog::cardFor(const QString& output) const {
    // A copy, so the stored card keeps its colours; only the copy's map colours follow the output.
    BriefingCard shown = card;
    shown.colours = mapColours(output);
    return shown;
}

// The preview shows the card as it prints.
void BriefingDialog::showPreview() {
    // The preview asks for "paper", so it shows the colours the print will use.
    const BriefingCard shown = cardFor(QStringLiteral("paper"));
    const QImage image = briefingImage(shown, cardSize(), PreviewDpi * 2);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2.0); // drawn at twice the size: sharp on any screen
    preview->setPixmap(pixmap);
    // The card's text lines, laid out in the image's rectangle, become the description that screen
    // readers read for the picture.
    preview->setAccessibleDescription(
        briefingLines(shown, QRectF(image.rect())).join(QLatin1Char('\n')));
}

// The print dialog lives in the extras module, loaded here the first time; the card is drawn on
// the printer chosen as on any page.
void BriefingDialog::print() {
    QString problem;
    // A null module leaves its reason in `problem`, which reportResult then shows.
    if (ExtrasInterface* extras = extrasModule(&problem)) {
        const std::unique_ptr<QPagedPaintDevice> printer(extras->choosePrinter(
            this, QPageSize(cardSizeMillimetres(cardSize()), QPageSize::Millimeter),
            card.choices.description));
        QPainter painter;
        // A null printer skips both branches: nothing is drawn and, with `problem` empty, nothing
        // is reported.
        if (printer && !painter.begin(printer.get())) {
            problem = tr("The printer could not be started.");
        } else if (printer) {
            // The printable area in device pixels at the printer's own density, moved to start at
            // the origin while keeping its size.
            const QRectF page = printer->pageLayout().paintRectPixels(printer->logicalDpiX());
            drawBriefingCard(painter, page.translated(-page.topLeft()),
                             cardFor(QStringLiteral("paper")));
        }
    }
    // No path is given, so a print never changes the remembered folder.
    reportResult(problem);
}

QString BriefingDialog::suggestedPath(const QString& suffix) const {
    QString folder = settings.briefingCardFolder();
    // A remembered folder that no longer exists falls back to Documents, then to the home folder
    // if Qt finds no Documents location.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // Named after the mission file, else the name typed for it.
    QString name = QFileInfo(card.fileName).completeBaseName();
    // For example, "raid.v2.mission" gives "raid.v2". With no mission file the typed name is used,
    // and with neither the name is "briefing".
    if (name.isEmpty())
        name = card.choices.fileName.isEmpty() ? QStringLiteral("briefing") : card.choices.fileName;
    return QDir(folder).filePath(name + QLatin1Char('.') + suffix);
}

void BriefingDialog::chooseAndSave(const QString& filter, const QString& suffix) {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the briefing card"),
                                                      suggestedPath(suffix), filter);
    // An empty path means the file dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    // Any suffix other than "pdf" saves a PNG.
    if (suffix == QLatin1String("pdf"))
        savePdf(path);
    else
        savePng(path);
}

bool BriefingDialog::savePdf(const QString& path) {
    // The writer returns a problem text, which is empty when the card was written.
    return reportResult(writeBriefingPdf(cardFor(QStringLiteral("pdf")), cardSize(), path), path);
}

bool BriefingDialog::savePng(const QString& path) {
    return reportResult(writeBriefingPng(cardFor(QStringLiteral("png")), cardSize(), path), path);
}

// A card written remembers its folder for the next one; a failure to remember is no failure of
// the card.
bool BriefingDialog::reportResult(const QString& problem, const QString& path) {
    if (problem.isEmpty()) {
        if (!path.isEmpty())
            (void)settings.rememberBriefingCardFolder(QFileInfo(path).absolutePath());
        return true;
    }
    // The failure is shown in a warning box, and the dialog stays open for another try.
    QMessageBox::warning(this, QStringLiteral("Qex Sortie Maker"), problem);
    return false;
}
