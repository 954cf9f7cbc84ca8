// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_output.h"

#include "local_paths.h"
#include "safe_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// Turns a briefing card into PNG bytes or one-page PDF bytes by drawing it with drawBriefingCard
// onto a QImage or a QPdfWriter. The bytes go to writeFileSafely only once they have been made. A
// failure in either step comes back as one translated message naming the file, and success comes
// back as an empty string.
QString failure(const QString& path, const QString& reason) {
    return QCoreApplication::translate("BriefingCard", "Cannot write the briefing card %1: %2.")
        .arg(shownLocalName(path), reason);
}

QPageSize pageSize(CardSize size) {
    return QPageSize(cardSizeMillimetres(size), QPageSize::Millimeter,
                     size == CardSize::A5 ? QStringLiteral("A5") : QStringLiteral("Kneeboard"));
}

} // namespace

QImage briefingImage(const BriefingCard& card, CardSize size, int dpi) {
    const QSizeF mm = cardSizeMillimetres(size);
    // Millimetres become pixels at dpi: a 100 mm side at 200 dpi gives 100 / 25.4 × 200, or 787
    // pixels. The resolution is also stored as dots per metre, 7874 at 200 dpi, so the picture
    // carries its print size.
    QImage image(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    drawBriefingCard(painter, QRectF(image.rect()), card);
    return image;
}

QByteArray briefingPdf(const BriefingCard& card, CardSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    // At 300 dpi the writer's width and height are counted in 1/300 inch. With zero margins the
    // card covers the whole page.
    writer.setResolution(300);
    writer.setPageSize(pageSize(size));
    writer.setPageMargins(QMarginsF());
    writer.setTitle(card.choices.description);
    writer.setCreator(QStringLiteral("Sortie Maker"));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    drawBriefingCard(painter, QRectF(QPointF(), QSizeF(writer.width(), writer.height())), card);
    // Ending the painter finishes the PDF into the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

QByteArray briefingPng(const BriefingCard& card, CardSize size, int dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !briefingImage(card, size, dpi).save(&buffer, "PNG"))
        return {};
    return bytes;
}

QString writeBriefingPdf(const BriefingCard& card, CardSize size, const QString& path) {
    const QByteArray bytes = briefingPdf(card, size);
    // Empty bytes mean the PDF could not be made, and nothing is written then; writeBriefingPng
    // does the same for the picture.
    if (bytes.isEmpty())
        return failure(path,
                       QCoreApplication::translate("BriefingCard", "the PDF could not be started"));
    if (const QString reason = writeFileSafely(path, bytes); !reason.isEmpty())
        return failure(path, reason);
    return {};
}

QString writeBriefingPng(const BriefingCard& card, CardSize size, const QString& path, int dpi) {
    const QByteArray bytes = briefingPng(card, size, dpi);
    if (bytes.isEmpty())
        return failure(
            path, QCoreApplication::translate("BriefingCard", "the picture could not be encoded"));
    if (const QString reason = writeFileSafely(path, bytes); !reason.isEmpty())
        return failure(path, reason);
    return {};
}
