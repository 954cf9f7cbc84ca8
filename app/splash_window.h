// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class PictureArea;

// The splash window: asks the user to wait while the world map is prepared, and shows the map
// build's progress. It never keeps the program alive.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();

    // Sets the message and paints it at once, even while start-up keeps the event loop busy;
    // the first time, once the window system shows the window, the whole window.
    void showMessage(const QString& text);
    [[nodiscard]] QString message() const;

    PictureArea* backgroundPicture;
    QLabel* messageLabel;

private:
    bool waitedForScreen = false;
};
