// SPDX-License-Identifier: GPL-3.0-or-later
#include "theatre_tool.h"

#include "game_file_error.h"
#include "game_folders.h"
#include "map_view.h"
#include "safe_file.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
// A theatre is a few kilobytes; anything much larger is no theatre.
constexpr qint64 MaxTheatreFileBytes = 4 * 1024 * 1024;
} // namespace

// Builds the tool's controls, its two actions and the default file picker; nothing is read here,
// so load() must run before the sides mean anything.
TheatreTool::TheatreTool(MapView* view, const GameFolders& folders, QWidget* parent)
    : QDialog(parent), view(view), folders(folders) {
    setObjectName(QStringLiteral("theatreTool"));
    setWindowTitle(tr("Sides of the war"));
    setModal(false);

    // Checkable, and kept in step with showSidesCheck both ways: setChecked with an unchanged
    // state emits no toggled, so the pair does not loop.
    showSides = new QAction(tr("Show sides"), this);
    showSides->setCheckable(true);
    showSides->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(showSides, &QAction::toggled, this, &TheatreTool::updateTint);
    openTool = new QAction(tr("Sides of the war..."), this);
    openTool->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Each Ctrl+T shows and focuses the same dialog; it is hidden on close, never destroyed, so
    // its place and choices last.
    connect(openTool, &QAction::triggered, this, [this] {
        // First shown in the map's north-east corner, clear of the Channel; then where the user
        // leaves it.
        if (!placed) {
            placed = true;
            adjustSize();
            // adjustSize() first, so width() is the dialog's own size: with a map 800 pixels wide
            // and a dialog 300 wide, its left edge lands at 800 - 300 - 8 = 492, 8 pixels below
            // the map's top.
            move(this->view->mapToGlobal(QPoint(this->view->width() - width() - 8, 8)));
        }
        show();
        raise();
        activateWindow();
    });

    // The combo's index is the year that year() returns and every Theatre call takes, so the items
    // must follow WarYears' order.
    yearBox = new QComboBox(this);
    yearBox->setObjectName(QStringLiteral("theatreYearBox"));
    for (const int war : WarYears)
        yearBox->addItem(QString::number(war));
    // A new year changes what the tint shows.
    connect(yearBox, &QComboBox::currentIndexChanged, this, &TheatreTool::updateTint);

    auto* sideGroup = new QGroupBox(tr("Paint the ground as held by"), this);
    alliedButton = new QRadioButton(tr("&Allied"), sideGroup);
    germanButton = new QRadioButton(tr("&German"), sideGroup);
    nobodyButton = new QRadioButton(tr("&Nobody"), sideGroup);
    alliedButton->setObjectName(QStringLiteral("theatreAlliedButton"));
    germanButton->setObjectName(QStringLiteral("theatreGermanButton"));
    nobodyButton->setObjectName(QStringLiteral("theatreNobodyButton"));
    // Groups of their own: auto-exclusive buttons would reach the map page's pick role buttons,
    // which share an ancestor with them.
    auto* sideButtons = new QButtonGroup(this);
    for (QRadioButton* button : {alliedButton, germanButton, nobodyButton})
        sideButtons->addButton(button);
    // German is chosen at first.
    germanButton->setChecked(true);
    auto* sideLayout = new QHBoxLayout(sideGroup);
    for (QRadioButton* button : {alliedButton, germanButton, nobodyButton})
        sideLayout->addWidget(button);

    auto* brushGroup = new QGroupBox(tr("Paint"), this);
    landMassButton = new QRadioButton(tr("Whole &land masses"), brushGroup);
    auto* brushButton = new QRadioButton(tr("With a &brush"), brushGroup);
    landMassButton->setObjectName(QStringLiteral("theatreLandMassButton"));
    auto* paintButtons = new QButtonGroup(this);
    paintButtons->addButton(landMassButton);
    paintButtons->addButton(brushButton);
    // At first the tool paints with a brush 3 tiles in radius; the radius runs from 0 to 40.
    brushButton->setChecked(true);
    brushRadiusBox = new QSpinBox(brushGroup);
    brushRadiusBox->setRange(0, 40);
    brushRadiusBox->setValue(3);
    //: The brush's radius in map tiles.
    brushRadiusBox->setSuffix(tr(" tiles"));
    brushRadiusBox->setAccessibleName(tr("Brush radius"));
    auto* brushLayout = new QHBoxLayout(brushGroup);
    brushLayout->addWidget(landMassButton);
    brushLayout->addWidget(brushButton);
    brushLayout->addWidget(brushRadiusBox);

    // Through the two connections below, this box is the Show sides action's state as seen in the
    // dialog.
    showSidesCheck = new QCheckBox(tr("Show sides when this window is closed"), this);
    connect(showSidesCheck, &QCheckBox::toggled, showSides, &QAction::setChecked);
    connect(showSides, &QAction::toggled, showSidesCheck, &QCheckBox::setChecked);

    auto* help = new QLabel(tr("Click or drag on the map to paint the year shown; Space paints "
                               "at the centre of the view. The middle button pans."),
                            this);
    help->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* clearButton =
        buttons->addButton(tr("&Clear the year"), QDialogButtonBox::ResetRole);
    QPushButton* exportButton = buttons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    QPushButton* importButton = buttons->addButton(tr("&Import..."), QDialogButtonBox::ActionRole);
    // Close hides the dialog rather than rejecting it; hideEvent then drops the paint handler and
    // the tint.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    clearButton->setObjectName(QStringLiteral("theatreClearButton"));
    connect(clearButton, &QPushButton::clicked, this, &TheatreTool::clearYear);
    connect(exportButton, &QPushButton::clicked, this, &TheatreTool::exportSides);
    connect(importButton, &QPushButton::clicked, this, &TheatreTool::importSides);

    auto* form = new QFormLayout;
    form->addRow(tr("&Year"), yearBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sideGroup);
    layout->addWidget(brushGroup);
    layout->addWidget(showSidesCheck);
    layout->addWidget(help);
    layout->addWidget(buttons);

    // The picker starts in the user's documents folder; a cancelled dialog gives an empty path,
    // which export and import take as doing nothing.
    chooseFile = [this](bool forSaving) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString filter = tr("Theatre files (*.txt)");
        return forSaving
                   ? QFileDialog::getSaveFileName(this, tr("Export the sides"),
                                                  documents + QStringLiteral("/theatre.txt"),
                                                  filter)
                   : QFileDialog::getOpenFileName(this, tr("Import the sides"), documents, filter);
    };
}

// Loads the terrain's own sides first, then the settings' corrections over them.
void TheatreTool::load() {
    try {
        // On a terrain that cannot be read the sides stay empty and the settings are not read, so
        // hoverText and the tint show nothing.
        sides = readTheatre(folders);
    } catch (const GameFileError&) {
        sides = Theatre(); // no terrain, no sides; the map tells what is wrong with it
        return;
    }
    const QString text = settings.theatre(folders.gameFolder());
    if (text.isEmpty())
        return;
    // A refused text is only reported; painting can go on, and the next stroke saves what sides
    // hold then.
    if (const QString refused = sides.readText(text); !refused.isEmpty())
        emit failure(tr("The sides painted for this game in the settings file %1 cannot be "
                        "read, so the land masses' own sides hold: %2")
                         .arg(QDir::toNativeSeparators(settings.file()), refused));
}

// True while the dialog is open, whatever Show sides says.
bool TheatreTool::sidesShown() const {
    return isVisible() || showSides->isChecked();
}

int TheatreTool::year() const {
    return yearBox->currentIndex();
}

void TheatreTool::setYear(int year) {
    yearBox->setCurrentIndex(year);
}

// The label is returned as it came when the sides are not shown, there are none, or `record` is
// outside the table; the cast to size_t is done only after the negative check.
QString TheatreTool::hoverText(const TargetTable& targets, int record, const QString& label) const {
    if (!sidesShown() || sides.isEmpty() || record < 0 || std::size_t(record) >= targets.size())
        return label;
    const TargetRecord& target = targets[std::size_t(record)];
    const QString shownYear = yearBox->currentText();
    // The side is looked up at the target's map position for the year shown.
    switch (sides.sideAt(year(), QPointF(target.x(), target.y()))) {
    case WarSide::Allied:
        //: A target's name, then the war year in which the Allies hold it.
        return tr("%1 (Allied in %2)").arg(label, shownYear);
    case WarSide::German:
        return tr("%1 (German in %2)").arg(label, shownYear);
    case WarSide::None:
        break;
    }
    return tr("%1 (held by nobody in %2)").arg(label, shownYear);
}

// While shown, the map hands its clicks and drags to paintAt; the tint is redrawn because
// sidesShown() depends on visibility.
void TheatreTool::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    view->setPaintHandler([this](QPointF world, bool end) { paintAt(world, end); });
    updateTint();
}

void TheatreTool::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // An empty handler gives the map its own clicks back.
    view->setPaintHandler({});
    updateTint();
}

// Nobody is the side when neither Allied nor German is checked.
WarSide TheatreTool::chosenSide() const {
    if (alliedButton->isChecked())
        return WarSide::Allied;
    return germanButton->isChecked() ? WarSide::German : WarSide::None;
}

// Called for each point of a stroke; `strokeEnd` marks its last point.
void TheatreTool::paintAt(QPointF world, bool strokeEnd) {
    bool changed = false;
    if (landMassButton->isChecked())
        changed =
            sides.paintLandMass(year(), sides.landMassOf(Theatre::tileAt(world)), chosenSide());
    else
        changed = sides.paintBrush(year(), world, brushRadiusBox->value(), chosenSide());
    // Remembers whether any point of the stroke painted, so a drag saves once at its end and a
    // stroke that changed nothing writes nothing.
    strokeChanged = strokeChanged || changed;
    if (changed)
        updateTint();
    if (strokeEnd && strokeChanged) {
        strokeChanged = false;
        keep();
    }
}

// Drops the year's corrections, so the land masses' own sides hold again for it, and saves at
// once.
void TheatreTool::clearYear() {
    sides.clearYear(year());
    updateTint();
    keep();
    emit announcement(
        tr("The sides of %1 are the land masses' own again.").arg(yearBox->currentText()));
}

void TheatreTool::updateTint() {
    // An empty image takes the tint off the map.
    view->setSideTint(sidesShown() ? sideTint(sides, year()) : QImage());
}

// Into the settings (nothing painted: the folder's entry goes), and to the checks.
void TheatreTool::keep() {
    // Runs after every change that is kept: a stroke's end, a cleared year and an import.
    const QString problem = settings.saveTheatre(
        folders.gameFolder(), sides.hasCorrections() ? sides.toText() : QString());
    if (!problem.isEmpty())
        emit failure(problem);
    // Sent even when saving failed: the sides in memory did change, and the checks go by them.
    emit sidesChanged();
}

// Writes the sides' text as UTF-8 through writeFileSafely; a failed write is reported with its
// reason and nothing is announced.
void TheatreTool::exportSides() {
    const QString path = chooseFile(true);
    if (path.isEmpty())
        return;
    if (const QString reason = writeFileSafely(path, sides.toText().toUtf8()); !reason.isEmpty()) {
        emit failure(tr("The sides could not be written to %1: %2")
                         .arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    emit announcement(tr("The sides were exported to %1.").arg(QDir::toNativeSeparators(path)));
}

// The checks run in order and stop at the first problem: a non-file, a file that cannot be opened,
// then one over 4 MiB, which is refused before anything is read.
void TheatreTool::importSides() {
    const QString path = chooseFile(false);
    if (path.isEmpty())
        return;
    QString problem;
    QFile file(path);
    if (!GameFolders::isFile(path))
        problem = tr("it is no file");
    else if (!file.open(QIODevice::ReadOnly))
        problem = file.errorString();
    else if (file.size() > MaxTheatreFileBytes)
        problem = tr("the file is larger than any theatre");
    // Read into a copy, so a file that is refused leaves the current sides and settings as they
    // were.
    Theatre read = sides;
    if (problem.isEmpty()) {
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf8(bytes);
        // Bytes that are not UTF-8 decode to replacement characters, so encoding the text again
        // gives other bytes and the file is refused before readText sees it.
        problem = text.toUtf8() == bytes ? read.readText(text) : tr("the file is not UTF-8 text");
    }
    if (!problem.isEmpty()) {
        emit failure(tr("The sides in %1 were not imported: %2")
                         .arg(QDir::toNativeSeparators(path), problem));
        return;
    }
    // Only a file that was read without a problem replaces the sides, and it is then saved to the
    // settings like a stroke.
    sides = std::move(read);
    updateTint();
    keep();
    emit announcement(tr("The sides were imported from %1.").arg(QDir::toNativeSeparators(path)));
}
