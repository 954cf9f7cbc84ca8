// SPDX-License-Identifier: GPL-3.0-or-later
// The extras module's entry point and its printing.
#include "briefing_output.h"
#include "extras.h"
#include "logbook_window.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {
LogbookView* createLogbookWindow(QWidget* parent, std::function<void(const QString&)> openMission) {
    auto* window = new LogbookWindow(parent);
    QObject::connect(window, &LogbookWindow::openMissionRequested, window, std::move(openMission));
    return window;
}

QString printBriefingCard(QWidget* parent, const BriefingCard& card, CardSize size) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(cardSizeMillimetres(size), QPageSize::Millimeter));
    printer.setDocName(card.choices.description);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer could not be started.");
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    drawBriefingCard(painter, page.translated(-page.topLeft()), card);
    return {};
}

const ExtrasModule module = {ExtrasInterfaceVersion, createLogbookWindow, printBriefingCard};
} // namespace

extern "C" Q_DECL_EXPORT const ExtrasModule* sortieMakerExtras() {
    return &module;
}
