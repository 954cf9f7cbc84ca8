// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Accepts only descriptions the mission record can hold: at most 260 characters, each one
// that the game's code page has.
class DescriptionValidator : public QValidator {
    Q_OBJECT
public:
    static constexpr int MaxLength = 260;

    explicit DescriptionValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};
