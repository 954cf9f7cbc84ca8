// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_window.h"

#include "picture_area.h"
#include "picture_store.h"
#include "twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>

// An ordinary frameless window that the window system is told is a splash window: showing a
// Qt::SplashScreen window before the event loop runs makes Qt process events and draw it on the
// spot, which would hold up every start-up, also those where it is hidden again milliseconds
// later. A map build draws it with its first message.
SplashWindow::SplashWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_X11NetWmWindowTypeSplash);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without a title of its own the window system would give it the program's name, and a
    // search for the main window by that name could find the splash window instead.
    setWindowTitle(tr("Please wait"));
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
    showMessage(tr("Please wait a little while whilst I build the target map"));
}

void SplashWindow::showMessage(const QString& text) {
    messageLabel->setText(text);
    if (!isVisible())
        return;
    // Shown a moment ago, the window may not be on the screen yet: the first message waits for
    // it (half a second at most, and only once, should the window system never show it), and
    // the window is then drawn whole. User input waits.
    if (!waitedForScreen) {
        waitedForScreen = true;
        QElapsedTimer waited;
        waited.start();
        while (!windowHandle()->isExposed() && waited.elapsed() < 500) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (!windowHandle()->isExposed())
                QThread::msleep(1);
        }
    }
    messageLabel->repaint();
    // Let the window system put the new text on the screen.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString SplashWindow::message() const {
    return messageLabel->text();
}
