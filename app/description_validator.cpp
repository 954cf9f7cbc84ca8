// SPDX-License-Identifier: GPL-3.0-or-later
#include "description_validator.h"

#include "mission_encoder.h"

// Only Acceptable or Invalid is returned, so the line edit refuses any edit that fails the check;
// pos is not touched.
QValidator::State DescriptionValidator::validate(QString& input, int&) const {
    return isValidDescription(input) ? Acceptable : Invalid;
}
