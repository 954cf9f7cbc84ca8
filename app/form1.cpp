/*
 * Builds the main window as two pages laid out in twips, of which only one shows at a time. The
 * aircraft page has a board picture with 32 aircraft cells and option cells, plus the nation,
 * summary, description, file name and commands. The map page has a map view with target and home
 * base choices. The constructor only builds widgets; Form_Load must run afterwards to read the
 * game's names, targets, airfields, pictures and weapons and to fill the pages. The mission struct
 * holds the choices, and ShowChoice re-encodes it into the record MG and redraws the summary and
 * cell captions. Make *.msn writes MG to the savedata folder, and any failure is shown in a
 * non-modal warning and emitted as failureShown.
 */
#include "form1.h"

#include "click_label.h"
#include "default_missions.h"
#include "description_validator.h"
#include "display_text.h"
#include "game_file_error.h"
#include "game_launcher.h"
#include "game_names.h"
#include "map_view.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "picture_area.h"
#include "results_report.h"
#include "splash_window.h"
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

namespace {

// hideReport compares Label22's text with this caption to tell whether the report is laid over the
// picture.
const QString Label22Caption = QStringLiteral("MSN file filename");

QLabel* makeLabel(const QString& text, QWidget* parent, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

// Only the WindowText role changes; the widget's other palette colours stay as they were.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}
} // namespace

Form1::Form1(const QString& gameFolder) : gameFolders(std::make_unique<GameFolders>(gameFolder)) {
    // The title is "QEX", then 85 spaces, then the program name, as one string.
    setWindowTitle(QStringLiteral("QEX") + QString(85, QLatin1Char(' ')) +
                   QStringLiteral("Qex Sortie Maker"));
    setFixedSize(twips(15090), twips(11580));
    // The window design's font; Liberation Sans stands in for it on Linux.
    setFont(QFont(QStringLiteral("Arial"), 8));
    createAircraftPage();
    createMapPage();
    // The map page starts hidden, so the aircraft page is the one shown.
    Frame4->hide();
}

Form1::~Form1() = default;

void Form1::createAircraftPage() {
    // Centred in the window, as both pages are.
    Frame2 = new QGroupBox(QStringLiteral("Aircraft"), this);
    // Centring: the left offset is (15090 − 14985) / 2 = 52.5 twips and the top offset is (11580 −
    // 10845) / 2 = 367.5 twips. Halves are kept because the arguments are doubles.
    Frame2->setGeometry(twipsRect((15090 - 14985) / 2.0, (11580 - 10845) / 2.0, 14985, 10845));
    Frame2->setAlignment(Qt::AlignRight); // the picture covers the left of the page's top edge

    Image2 = new PictureArea(QSizeF(Image2Width, Image2Height), Frame2);
    Image2->setGeometry(twipsRect(Image2Left, Image2Top, Image2Width, Image2Height));
    Image2->setPicture(builtInBackgroundPicture());
    connect(Image2, &PictureArea::mouseMoved, this,
            [this](int button, double x, double y) { Image2_MouseMove(button, x, y); });
    connect(Image2, &PictureArea::mouseReleased, this,
            [this](int button, double x, double y) { Image2_MouseUp(button, x, y); });

    QFont aircraftFont = font();
    aircraftFont.setPointSizeF(9.75);
    aircraftFont.setBold(true);
    // There are 32 aircraft cells, hidden until Form_Load lays them out. Each lambda captures its
    // own index i, so the handlers know which cell was pressed or released.
    for (int i = 0; i < 32; ++i) {
        auto* cell = new ClickLabel(QString(), Frame2);
        cell->setFont(aircraftFont);
        setTextColour(cell, Qt::red);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->hide();
        connect(cell, &ClickLabel::pressed, this, [this, i](int b) { Label18_MouseDown(i, b); });
        connect(cell, &ClickLabel::released, this, [this, i](int b) { Label18_MouseUp(i, b); });
        Label18[static_cast<std::size_t>(i)] = cell;
    }
    for (int k = 0; k < OptionRowCount; ++k) {
        auto* cell = new ClickLabel(QString(), Frame2);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->hide();
        connect(cell, &ClickLabel::released, this, [this, k](int b) { Label21_MouseUp(k, b); });
        Label21[static_cast<std::size_t>(k)] = cell;
    }

    Frame5 = new QGroupBox(QStringLiteral("Nation"), Frame2);
    Frame5->setGeometry(twipsRect(11730, 120, 945, 1035));
    const std::array<QString, 3> nations = {QStringLiteral("German"), QStringLiteral("British"),
                                            QStringLiteral("US")};
    const std::array<int, 3> nationTops = {120, 405, 690};
    for (int n = 0; n < 3; ++n) {
        auto* button = new QRadioButton(nations[static_cast<std::size_t>(n)], Frame5);
        button->setGeometry(twipsRect(30, nationTops[static_cast<std::size_t>(n)] + 60, 945, 240));
        // clicked is emitted only by the user, not by setChecked. Checking a nation in Form_Load
        // therefore does not call PNat_Click.
        connect(button, &QRadioButton::clicked, this, [this, n] { PNat_Click(n); });
        PNat[static_cast<std::size_t>(n)] = button;
    }

    Label19 =
        makeLabel(QStringLiteral("Currently selecting"), Frame2, twipsRect(11790, 1320, 3015, 285));
    Label20 = makeLabel(QString(), Frame2, twipsRect(11760, 1620, 3015, 405));
    QFont captionFont = font();
    captionFont.setPointSize(12);
    captionFont.setBold(true);
    Label20->setFont(captionFont);

    Label9 = makeLabel(QString(), Frame2, twipsRect(11760, 2100, 3180, 4230));
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label9->setWordWrap(true); // a long name continues on the next line rather than being cut
    QFont summaryFont = font();
    summaryFont.setPointSizeF(7.5);
    Label9->setFont(summaryFont);

    Check1 = new QCheckBox(QStringLiteral("Groundstart"), Frame2);
    Check1->setGeometry(twipsRect(11760, 6420, 3000, 300));
    // toggled also fires when the box is checked from code, unlike the nation buttons' clicked.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });

    Label23 = new ClickLabel(QStringLiteral("Mission description"), Frame2);
    Label23->setGeometry(twipsRect(11760, 6800, 3150, 285));
    Label23->setCursor(Qt::PointingHandCursor);
    Label23->setToolTip(QStringLiteral("Click to show the results of the last mission"));
    connect(Label23, &ClickLabel::clicked, this, &Form1::Label23_Click);

    Text2 = new QLineEdit(QStringLiteral("New Mission"), Frame2);
    Text2->setGeometry(twipsRect(11760, 7095, 3150, 345));
    // The length limit matches the validator's 260. The validator is parented to Text2, so it is
    // deleted with it.
    Text2->setMaxLength(DescriptionValidator::MaxLength);
    Text2->setValidator(new DescriptionValidator(Text2));
    // textChanged also fires when the text is set from code, and each change re-encodes the record
    // through Text2_Change.
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });

    Label22 = new ClickLabel(Label22Caption, Frame2);
    Label22->setGeometry(twipsRect(11760, 7560, 1395, 315));
    // A click on the file name label closes the report if it is showing; otherwise hideReport does
    // nothing.
    connect(Label22, &ClickLabel::clicked, this, &Form1::hideReport);

    Text3 = new QLineEdit(QStringLiteral("MyNewMission"), Frame2);
    Text3->setGeometry(twipsRect(11760, 7875, 3150, 345));
    // The file name is only stored for saving; the summary is not redrawn.
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });

    Label27 = makeCommand(QStringLiteral("Make *.msn mission"), Frame2,
                          twipsRect(11760, 8340, 3150, 400), &Form1::Label27_Click);
    Label14 = makeCommand(QStringLiteral("Remove default msn files"), Frame2,
                          twipsRect(11760, 8850, 3150, 400), &Form1::Label14_Click);
    Label12 = makeCommand(QStringLiteral("Target Map Page"), Frame2,
                          twipsRect(11760, 9360, 3150, 400), &Form1::Label12_Click);
    Label16 = makeCommand(QStringLiteral("FLY!"), Frame2, twipsRect(11760, 9870, 1500, 600),
                          &Form1::Label16_Click);
    Label17 = makeCommand(QStringLiteral("EXIT"), Frame2, twipsRect(13410, 9870, 1500, 600),
                          &Form1::Label17_Click);
    QFont big = font();
    big.setPointSize(12);
    big.setBold(true);
    Label16->setFont(big);
    Label17->setFont(big);
}

void Form1::createMapPage() {
    Frame4 = new QFrame(this);
    // Centred like the aircraft page: offsets (15090 − 14895) / 2 = 97.5 and (11580 − 10305) / 2 =
    // 637.5 twips.
    Frame4->setGeometry(twipsRect((15090 - 14895) / 2.0, (11580 - 10305) / 2.0, 14895, 10305));

    Picture1 = new MapView(Frame4);
    Picture1->setGeometry(twipsRect(30, 30, 14835, 9345));
    connect(Picture1, &MapView::mouseMoved, this,
            [this](double x, double y) { Picture1_MouseMove(x, y); });
    connect(Picture1, &MapView::clicked, this, &Form1::Picture1_Click);

    Label10 = new QLabel(Picture1);
    Label10->setFont(QFont(QStringLiteral("Arial Black"), 10, QFont::Black));
    // Label10 lies over the map, so it lets mouse events through to the map view.
    Label10->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColour(Label10, Qt::black);

    QFont bold = font();
    bold.setBold(true);
    Label7 = makeLabel(QStringLiteral("The mouse is over"), Frame4, twipsRect(30, 9450, 1650, 300));
    Label6 = makeLabel(QString(), Frame4, twipsRect(1710, 9450, 5400, 300));
    Label6->setFont(bold);
    Label8 = makeLabel(QString(), Frame4, twipsRect(7200, 9450, 2400, 300));
    Label8->setFont(bold);
    setTextColour(Label8, QColor(0, 128, 0));

    const std::array<QString, 2> targoCaptions = {QStringLiteral("My Mission Target"),
                                                  QStringLiteral("My Home Base")};
    const std::array<int, 2> targoLefts = {30, 6300};
    // Each radio button's label starts 2130 twips right of it: at 2160 for the target and at 8430
    // for the home base.
    for (std::size_t i = 0; i < 2; ++i) {
        Targo[i] = new QRadioButton(targoCaptions[i], Frame4);
        Targo[i]->setGeometry(twipsRect(targoLefts[i], 9840, 2100, 330));
        Label2[i] = makeLabel(QString(), Frame4, twipsRect(targoLefts[i] + 2130, 9840, 3900, 330));
        Label2[i]->setFont(bold);
    }
    // The home base choice is checked at start.
    Targo[1]->setChecked(true);

    Label4 = makeCommand(QStringLiteral("Make a new map"), Frame4,
                         twipsRect(12450, 9435, 2400, 360), &Form1::Label4_Click);
    Label13 = makeCommand(QStringLiteral("Aircraft Page"), Frame4,
                          twipsRect(12450, 9855, 2400, 360), &Form1::Label13_Click);
}

// A command label with its border, calling `handler` when clicked.
ClickLabel* Form1::makeCommand(const QString& text, QWidget* parent, QRect geometry,
                               void (Form1::*handler)()) {
    auto* label = new ClickLabel(text, parent);
    label->setGeometry(geometry);
    // makeCommand on the label gives it its bordered look; the click goes straight to the Form1
    // handler.
    label->makeCommand();
    connect(label, &ClickLabel::clicked, this, handler);
    return label;
}

// ---------------------------------------------------------------------------------------------
// Start-up

void Form1::Form_Load() {
    // The window stays hidden while the game files are read, then reappears once filled.
    hide();
    const GameFolders& folders = *gameFolders;

    // The names: target names travel through the target table, then the aircraft list.
    const GameNames names = LoadNames(folders);
    // Order matters: the targets need the target names from LoadNames, the target list needs the
    // targets, and the airfields need the targets too.
    PList = names.PList;
    Tg = loadTargets(folders, names.targetNames);
    TList = FillTargetList(Tg);

    // The nation of the default aircraft, and the default target and home base.
    PNat[static_cast<std::size_t>(nationForAircraft(mission.aircraftType[0]))]->setChecked(true);
    // QStringList::value gives an empty string for an index out of range, so a bad index leaves
    // the label empty instead of failing.
    Label2[0]->setText(TList.value(mission.targetIndex));
    Label2[1]->setText(TList.value(mission.homeBaseIndex));

    ADat = loadAirfields(folders, Tg);
    // The board geometry must be set before layOutBoardCells uses it to place the cells.
    geometry = BoardGeometry::fromSize(Image2Width, Image2Height);

    TargDisplay();
    TargShow();

    PicNames = readPictureIndex(folders);
    layOutBoardCells();
    // The map page is shown and repainted, then the aircraft page, which ends up visible.
    Label12_Click();
    Label13_Click();
    WeaponNames = ReadWeapons(folders, QStringLiteral("weapons.str"));

    // The summary and the captions are filled before the window is shown.
    ShowChoice();
    setWindowState(Qt::WindowNoState);
    show();

    // The savedata folder is checked only after the window is visible. A missing folder throws a
    // GameFileError naming it and the game folder, which this method leaves to its caller.
    if (!QFileInfo(folders.savedataFolder()).isDir())
        throw GameFileError(folders.savedataFolder(), QStringLiteral("folder not found"),
                            {folders.gameFolder()});
}

// Places every aircraft and option cell from the board geometry and hides each one. Aircraft cells
// get their names and option cells are emptied, so nothing shows until a handler reveals it.
void Form1::layOutBoardCells() {
    for (int i = 0; i < 32; ++i) {
        ClickLabel* cell = Label18[static_cast<std::size_t>(i)];
        const QRectF r = geometry.aircraftCell(i);
        cell->setGeometry(twipsRect(r.left(), r.top(), r.width(), r.height()));
        cell->hide();
        cell->setText(aircraftName(i));
    }
    QFont optionFont = font();
    optionFont.setPointSize(12);
    optionFont.setBold(true);
    for (int k = 0; k < OptionRowCount; ++k) {
        ClickLabel* cell = Label21[static_cast<std::size_t>(k)];
        const QRectF r = geometry.optionCell(k);
        cell->setGeometry(twipsRect(r.left(), r.top(), r.width(), r.height()));
        cell->setFont(optionFont);
        setTextColour(cell, QColor(0, 0, 255));
        cell->hide();
        cell->clear();
    }
}

QString Form1::aircraftName(int index) const {
    // An index outside PList gives an empty name.
    return PList.value(index);
}

// ---------------------------------------------------------------------------------------------
// Record and summary

void Form1::ShowChoice() {
    // The whole record is re-encoded from mission first, then the summary and the 32 cell captions
    // are rebuilt from the same choices.
    MG = encodeMission(mission);
    SummaryNames names;
    for (std::size_t slot = 0; slot < names.aircraft.size(); ++slot)
        names.aircraft[slot] = aircraftName(mission.aircraftType[slot]);
    // The target and home base names are taken from the map page labels, not looked up again.
    names.target = Label2[0]->text();
    names.homeBase = Label2[1]->text();
    summaryText = missionSummary(mission, names);
    Label9->setText(shownLines(summaryText));
    const std::array<QString, 32> captions = aircraftCellCaptions(mission, PList);
    // Captions keep carriage returns; shownLines turns them into line breaks for the labels.
    for (std::size_t i = 0; i < captions.size(); ++i)
        Label18[i]->setText(shownLines(captions[i]));
}

void Form1::selectOption(OptionGroupId group, int index) {
    const OptionGroup& g = optionGroup(group);
    // The group's member pointer selects which mission field gets the index. The same value goes
    // into its record byte directly: the record is not re-encoded and the summary is not redrawn.
    mission.*(g.field) = index;
    // The cast keeps the low 8 bits, so an index of 300 would store 44.
    MG.set(g.recordByte, static_cast<std::uint8_t>(index));
}

void Form1::Check1_Click() {
    mission.groundStart = Check1->isChecked();
    ShowChoice();
}

void Form1::Text2_Change() {
    mission.description = Text2->text();
    ShowChoice();
}

void Form1::Text3_Change() {
    mission.fileName = Text3->text();
}

void Form1::Label27_Click() {
    // The record written is MG as it stands, which ShowChoice and selectOption keep up to date.
    const SaveResult result = writeMissionFile(gameFolders->savedataFolder(), mission.fileName, MG);
    if (!result.ok) {
        showFailure(result.error);
        return;
    }
    const QString caption = QStringLiteral("Make *.msn mission");
    // The label shows "Saved" and the file name for 1.5 seconds, then its caption again. The timer
    // is tied to the label, so it is dropped if the label is destroyed.
    Label27->setText(QStringLiteral("Saved %1").arg(QFileInfo(result.path).fileName()));
    QTimer::singleShot(1500, Label27, [label = Label27, caption] { label->setText(caption); });
}

// ---------------------------------------------------------------------------------------------
// Pages, launch, exit

void Form1::Label12_Click() {
    Frame2->hide();
    Frame4->show();
    // repaint draws the page at once rather than at the next event loop pass.
    Frame4->repaint();
}

void Form1::Label13_Click() {
    Frame4->hide();
    Frame2->show();
    Frame2->repaint();
}

void Form1::Label16_Click() {
    // LaunchGame returns an empty string on success and a message otherwise.
    const QString problem = LaunchGame(gameFolders->gameFolder());
    if (!problem.isEmpty())
        showFailure(problem);
}

void Form1::Label17_Click() {
    QCoreApplication::exit(0);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the window ends the event loop with exit code 0, as the EXIT command does.
    event->accept();
    QCoreApplication::exit(0);
}

void Form1::showFailure(const QString& message) {
    // The box is non-modal and deletes itself when closed. The signal is emitted as soon as the
    // box opens.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Qex Sortie Maker"), message,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    emit failureShown(message);
}

// ---------------------------------------------------------------------------------------------
// Last mission report and default missions

void Form1::Label23_Click() {
    const ResultsReport result = readResultsReport(*gameFolders);
    // Without a report from the last mission, the click does nothing.
    if (!result.exists)
        return;
    if (!result.error.isEmpty()) {
        showFailure(result.error);
        return;
    }
    // The first picture replaces the board and the cells are hidden, so the report lies over a
    // plain picture.
    PicShow(PicNames[0]);
    hideAllCells();
    reportText = result.text;
    // The report needs more room than the file name's label: it is laid over the picture until
    // it is clicked away.
    Label22->setText(shownLines(reportText));
    Label22->setGeometry(
        Image2->geometry().adjusted(twips(1500), twips(1200), -twips(1500), -twips(3000)));
    Label22->setAlignment(Qt::AlignCenter);
    Label22->setWordWrap(true);
    Label22->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 170); color: white;"
                                          " font-size: 11pt; font-weight: bold; padding: 12px;"
                                          " border: 2px solid white; }"));
    Label22->setToolTip(QStringLiteral("Click to close"));
    // raise puts the label above the picture and the cells created after it.
    Label22->raise();
    Label22->show();
}

void Form1::hideReport() {
    // Does nothing when no report has been shown or the caption is back already. reportText stays
    // set after hiding, so the caption check is what stops a second restore.
    if (reportText.isEmpty() || Label22->text() == Label22Caption)
        return;
    Label22->setStyleSheet(QString());
    Label22->setWordWrap(false);
    Label22->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label22->setToolTip(QString());
    // The label's design geometry, style and caption are restored, as built in createAircraftPage.
    Label22->setGeometry(twipsRect(11760, 7560, 1395, 315));
    Label22->setText(Label22Caption);
}

void Form1::Label14_Click() {
    // Only an error message is acted on; a removal without error shows nothing.
    const RemovalResult result = removeDefaultMissions(gameFolders->savedataFolder());
    if (!result.error.isEmpty())
        showFailure(result.error);
}
