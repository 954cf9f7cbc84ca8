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
    setFixedSize(twips(9555), twips(7980));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);

    imgLogo = new PictureArea(QSizeF(9615, 6975), this);
    imgLogo->setGeometry(twipsRect(-30, 30, 9615, 6975));
    imgLogo->setPicture(builtInBackgroundPicture());
    imgLogo->setMouseTracking(false);

    lblWarning = new QLabel(this);
    lblWarning->setGeometry(twipsRect(150, 7200, 9285, 525));
    lblWarning->setFont(QFont(QStringLiteral("Arial"), 8));
    lblWarning->setAutoFillBackground(true);
    QPalette warn = lblWarning->palette();
    warn.setColor(QPalette::Window, QColor(0, 255, 255));
    warn.setColor(QPalette::WindowText, Qt::black);
    lblWarning->setPalette(warn);
    lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    showMessage(QStringLiteral("Please wait a little while whilst I build the target map"));
}

void SplashWindow::showMessage(const QString& text) {
    lblWarning->setText(text);
    if (isVisible()) {
        lblWarning->repaint();
        // Let the window system put the new text on the screen; user input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

QString SplashWindow::message() const { return lblWarning->text(); }
