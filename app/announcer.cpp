// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide(); // until there is something to say: a screen reader would read it with the window
    windowWait.setSingleShot(true);
    windowWait.setInterval(WaitForWindow);
    connect(&windowWait, &QTimer::timeout, this, &Announcer::present);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (windowWait.isActive() && focused == window()->windowHandle())
            present();
    });
}

void Announcer::announce(const QString& text) {
    pending = text;
    const QWindow* own = window()->windowHandle();
    if (!own || QGuiApplication::focusWindow() == own)
        present();
    else if (!windowWait.isActive())
        windowWait.start();
}

void Announcer::present() {
    windowWait.stop();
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
