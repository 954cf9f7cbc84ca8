// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "briefing_card.h"

#include <QDialog>

class QComboBox;
class QLabel;

// The briefing card's preview, with Print, Save as PDF and Save as PNG. Nothing is written
// unless the user chooses a file; the card is drawn by the briefing library.
class BriefingDialog : public QDialog {
    Q_OBJECT
public:
    BriefingDialog(BriefingCard card, QWidget* parent);

    [[nodiscard]] CardSize cardSize() const;
    // Save as PDF or PNG to `path` (the file dialogs' choice; tests call them directly).
    // Returns whether the card was written; a failure is shown in a message.
    bool savePdf(const QString& path);
    bool savePng(const QString& path);

private:
    void showPreview();
    void print();
    void chooseAndSave(const QString& filter, const QString& suffix);
    bool reportResult(const QString& problem);

    BriefingCard card;
    QComboBox* sizeBox;
    QLabel* preview;
};
