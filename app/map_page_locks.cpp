// SPDX-License-Identifier: GPL-3.0-or-later
// The locks of a random mission on the map page: Shift+click or Shift+L on "My Mission Target" or
// "My Home Base", or a Shift+click on the name beside it.
#include "map_page.h"

#include "lock_gesture.h"
#include "mission_document.h"

#include <QLabel>
#include <QRadioButton>

void MapPage::createLockGestures() {
    const std::array<ChoiceField, 2> fields = {ChoiceField::Target, ChoiceField::HomeBase};
    for (std::size_t i = 0; i < 2; ++i) {
        const ChoiceField field = fields[i];
        for (QWidget* control : {static_cast<QWidget*>(pickRoleButtons[i]),
                                 static_cast<QWidget*>(pickedNameLabels[i])}) {
            control->setToolTip(LockGesture::hint());
            new LockGesture(control, [this, field] { document.toggleLocks({field}); });
        }
    }
}
