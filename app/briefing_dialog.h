// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "briefing_card.h"
#include "user_settings.h"

#include <QDialog>

class QComboBox;
class QLabel;

// The briefing card's preview, with Print, Save as PDF and Save as PNG. Nothing is written
// unless the user chooses a file; the files are offered in the user's documents folder (or the
// folder a card was saved in last, kept in `settings`), named after the mission. The card is
// drawn by the briefing library; its text is the preview's accessible description.
class BriefingDialog : public QDialog {
    Q_OBJECT
public:
    BriefingDialog(BriefingCard card, UserSettings settings, QWidget* parent);

    [[nodiscard]] CardSize cardSize() const;
    // The map's colours for `output`: "pdf", "png" or "paper". By default light colours on paper
    // and in a PDF, the game's own in a picture.
    [[nodiscard]] CardColours mapColours(const QString& output) const;
    // Where the save dialog starts for a card of `suffix` ("pdf" or "png").
    [[nodiscard]] QString suggestedPath(const QString& suffix) const;
    // Save as PDF or PNG to `path` (the file dialogs' choice; tests call them directly).
    // Returns whether the card was written; a failure is shown in a message.
    bool savePdf(const QString& path);
    bool savePng(const QString& path);

private:
    void showPreview();
    void print();
    void chooseAndSave(const QString& filter, const QString& suffix);
    bool reportResult(const QString& problem, const QString& path = {});
    [[nodiscard]] BriefingCard cardFor(const QString& output) const;

    BriefingCard card;
    UserSettings settings;
    QComboBox* sizeBox;
    QComboBox* coloursBox;
    QLabel* preview;
};
