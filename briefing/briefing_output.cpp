// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

QString failure(const QString& path, const QString& reason) {
    return QCoreApplication::translate("BriefingCard", "Cannot write the briefing card %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QPageSize pageSize(CardSize size) {
    return QPageSize(cardSizeMillimetres(size), QPageSize::Millimeter,
                     size == CardSize::A5 ? QStringLiteral("A5") : QStringLiteral("Kneeboard"));
}

} // namespace

QImage briefingImage(const BriefingCard& card, CardSize size, int dpi) {
    const QSizeF mm = cardSizeMillimetres(size);
    QImage image(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    drawBriefingCard(painter, QRectF(image.rect()), card);
    return image;
}

QString writeBriefingPdf(const BriefingCard& card, CardSize size, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageSize(pageSize(size));
        writer.setPageMargins(QMarginsF());
        writer.setTitle(card.choices.description);
        writer.setCreator(QStringLiteral("Sortie Maker"));
        QPainter painter;
        if (!painter.begin(&writer))
            return failure(
                path, QCoreApplication::translate("BriefingCard", "the PDF could not be started"));
        drawBriefingCard(painter, QRectF(QPointF(), QSizeF(writer.width(), writer.height())), card);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

QString writeBriefingPng(const BriefingCard& card, CardSize size, const QString& path, int dpi) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (!briefingImage(card, size, dpi).save(&file, "PNG"))
        return failure(
            path, QCoreApplication::translate("BriefingCard", "the picture could not be encoded"));
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}
