// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_window.h"

#include "picture_area.h"
#include "picture_store.h"
#include "twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without a title of its own the window system would give it the program's name, and a
    // search for the main window by that name could find the splash window instead.
    setWindowTitle(QStringLiteral("Please wait"));
    setFixedSize(twips(9555), twips(7980));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);

    backgroundPicture = new PictureArea(QSizeF(9615, 6975), this);
    backgroundPicture->setGeometry(twipsRect(-30, 30, 9615, 6975));
    backgroundPicture->setPicture(builtInBackgroundPicture());
    backgroundPicture->setMouseTracking(false);

    messageLabel = new QLabel(this);
    messageLabel->setGeometry(twipsRect(150, 7200, 9285, 525));
    QFont messageFont(QStringLiteral("Arial"));
    messageFont.setPointSizeF(8.25);
    messageLabel->setFont(messageFont);
    messageLabel->setAutoFillBackground(true);
    QPalette warn = messageLabel->palette();
    warn.setColor(QPalette::Window, QColor(0, 255, 255));
    warn.setColor(QPalette::WindowText, Qt::black);
    messageLabel->setPalette(warn);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    showMessage(QStringLiteral("Please wait a little while whilst I build the target map"));
}

void SplashWindow::showMessage(const QString& text) {
    messageLabel->setText(text);
    if (isVisible()) {
        messageLabel->repaint();
        // Let the window system put the new text on the screen; user input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

QString SplashWindow::message() const {
    return messageLabel->text();
}
