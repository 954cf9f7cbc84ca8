// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide(); // until there is something to say: a screen reader would read it with the window
}

void Announcer::announce(const QString& text) {
    setAccessibleName(text);
    if (isHidden()) {
        show(); // appears: assistive tools hear of it
        return;
    }
    // A name change alone is not spoken; a notification that appears again is.
    if (QAccessible::isActive() && isVisible()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}
