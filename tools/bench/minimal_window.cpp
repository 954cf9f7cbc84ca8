// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a Qt Widgets program that shows one empty window,
// or with the argument "text", one window holding one line of text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(1006, 772);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("text"))
        new QLabel(QStringLiteral("One line of text"), &window);
    window.show();
    return QApplication::exec();
}
