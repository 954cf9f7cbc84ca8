// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <memory>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide(); // until there is something to say: a screen reader would read it with the window
}

void Announcer::announce(const QString& text) {
    pending = text;
    if (waiting)
        return;
    const QWindow* own = window()->windowHandle();
    if (!own || QGuiApplication::focusWindow() == own) {
        present();
        return;
    }
    waiting = true;
    const int round = ++waits; // a later wait is not ended by this one's timer
    auto activated = std::make_shared<QMetaObject::Connection>();
    *activated = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                         [this, own, round](QWindow* focused) {
                             if (focused == own && waiting && round == waits)
                                 present();
                         });
    QTimer::singleShot(WaitForWindow, this, [this, activated, round] {
        disconnect(*activated);
        if (waiting && round == waits)
            present();
    });
}

void Announcer::present() {
    waiting = false;
    setAccessibleName(pending);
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
