// The target map page: the world map, the targets over it, hover and picking.
#include "form1.h"

#include "click_label.h"
#include "game_file_error.h"
#include "map_view.h"
#include "splash_window.h"
#include "target_overlay.h"
#include "world_map.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

// The splash window asks the user to wait while the map is built; with the cached map start-up
// is quick and the splash is not shown at all.
void Form1::TargDisplay() {
    // Runs only when the map has to be built. The splash is created on first need. Processing
    // events without user input lets the splash paint before the long build while ignoring clicks
    // on the window.
    const auto beforeBuild = [this] {
        if (!frmSplash)
            frmSplash = std::make_unique<SplashWindow>();
        frmSplash->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    };
    // The null check is needed because the splash may not exist.
    const auto progress = [this](int tilesDone) {
        if (frmSplash)
            frmSplash->showMessage(tilemapProgressText(tilesDone));
    };
    // The busy cursor is restored only when the splash is visible, which pairs it with the one set
    // in beforeBuild.
    const auto afterBuild = [this] {
        if (frmSplash && frmSplash->isVisible()) {
            QGuiApplication::restoreOverrideCursor();
            frmSplash->hide();
        }
    };
    WorldMapResult result;
    try {
        result = loadOrBuildWorldMap(*gameFolders, progress, beforeBuild);
    } catch (...) {
        // The splash and cursor are cleared before the error goes on to Form_Load, where a
        // game-file error stops start-up.
        afterBuild();
        throw;
    }
    afterBuild();
    Picture1->setMap(result.image);
    // A map that could not be saved is still shown and used; only the save failure is reported.
    if (!result.saveError.isEmpty())
        showFailure(result.saveError);
    repaint();
}

void Form1::TargShow() {
    // Targets are painted into the map image itself, so they stay until the image is replaced. The
    // painter is ended before update() so the view shows the finished image.
    QPainter painter(&Picture1->map());
    ::TargShow(painter, Tg);
    painter.end();
    Picture1->update();
}

void Form1::Label4_Click() {
    const QString caption = Label4->text();
    // repaint() draws the new caption at once, because the build blocks the event loop until it
    // ends.
    Label4->setText(QStringLiteral("..building.."));
    Label4->repaint();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        const WorldMapResult result = BuildWorldMap(*gameFolders);
        Picture1->setMap(result.image);
        if (!result.saveError.isEmpty())
            showFailure(result.saveError);
        // A new map image has no targets on it, so they are drawn again.
        TargShow();
    } catch (const GameFileError& error) {
        // After start-up a bad game file is shown, not thrown, and the old map stays.
        showFailure(error.message());
    }
    QGuiApplication::restoreOverrideCursor();
    Label4->setText(caption);
}

void Form1::Picture1_MouseMove(double x, double y) {
    const MapHover hover = hoverTarget(Tg, ADat, x, y);
    Label6->setText(hover.label);
    Label10->setText(hover.label);
    QFont font = Label10->font();
    font.setPointSize(10);
    Label10->setFont(font);
    // On a miss the labels still take hover.label, but TgCurrentRecord and Label10's place are
    // kept, so a click picks the target hovered last.
    if (!hover.hit)
        return;
    Label10->adjustSize();
    Label10->move(Picture1->toWidget(hover.labelPos).toPoint());
    TgCurrentRecord = hover.record;
    Label8->setText(hover.airfield ? QStringLiteral("Valid Airbase") : QString());
    Label8->repaint();
}

void Form1::Picture1_Click() {
    const int r = TgCurrentRecord;
    // The bounds check also covers an empty target table, where the starting record 0 names
    // nothing.
    if (r < 0 || r >= static_cast<int>(Tg.size()))
        return;
    const QString name = Tg[static_cast<std::size_t>(r)].name;
    // Each pick flips the radio buttons, so successive clicks set the target and then the home
    // base.
    if (Targo[0]->isChecked()) {
        Label2[0]->setText(name);
        mission.targetIndex = r;
        Targo[1]->setChecked(true);
    } else {
        Label2[1]->setText(name + QStringLiteral(" (Airfield)"));
        mission.homeBaseIndex = r;
        Targo[0]->setChecked(true);
    }
    ShowChoice();
}
