// SPDX-License-Identifier: GPL-3.0-or-later
// The aircraft page's controls and how they show the mission document.
#include "aircraft_page.h"

#include "click_label.h"
#include "command_button.h"
#include "description_validator.h"
#include "display_text.h"
#include "game_folders.h"
#include "mission_document.h"
#include "picture_area.h"
#include "random_mission_panel.h"
#include "twips.h"
#include "undo_keys.h"
#include "widget_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>

AircraftPage::AircraftPage(MissionDocument& document, const GameFolders& folders,
                           const AircraftPageCommands& commands, QWidget* parent)
    : QGroupBox(tr("Aircraft"), parent), document(document), folders(folders) {
    setObjectName(QStringLiteral("aircraftPage"));
    // Centred in the window, as both pages are.
    setGeometry(twipsRect((15090 - 14985) / 2.0, (11580 - 10845) / 2.0, 14985, 10845));
    setAlignment(Qt::AlignRight); // the picture covers the left of the page's top edge
    createBoard();
    createSideControls(commands);
    createLockGestures();
    connect(&document, &MissionDocument::changed, this, &AircraftPage::showDocument);
    connect(&document, &MissionDocument::replaced, this, &AircraftPage::onDocumentReplaced);
}

void AircraftPage::createBoard() {
    boardPicture = new PictureArea(QSizeF(BoardWidth, BoardHeight), this);
    boardPicture->setObjectName(QStringLiteral("boardPicture"));
    boardPicture->setGeometry(twipsRect(BoardLeft, BoardTop, BoardWidth, BoardHeight));
    boardPicture->setPicture(builtInBackgroundPicture());
    boardPicture->setFocusPolicy(Qt::TabFocus); // a click on the board takes no focus
    // Every button makes a choice on the board: a right click there never opens the window's
    // presets menu.
    boardPicture->setContextMenuPolicy(Qt::PreventContextMenu);
    boardPicture->setAccessibleBoard(this);
    boardPicture->setAccessibleName(tr("Choice board"));
    boardPicture->setAccessibleDescription(
        tr("Choice board: the arrow keys move between the aircraft cells and the option rows; "
           "Enter or Space acts as a left click, Backspace as a right click; hold M to see every "
           "aircraft"));
    connect(boardPicture, &PictureArea::mouseMoved, this,
            [this](int button, double x, double y) { onBoardPointerMoved(button, x, y); });
    connect(boardPicture, &PictureArea::mouseReleased, this,
            [this](int button, double x, double y) { onBoardButtonReleased(button, x, y); });
    connect(boardPicture, &PictureArea::keyPressed, this,
            [this](int key, bool autoRepeat) { onBoardKeyPressed(key, autoRepeat); });
    connect(boardPicture, &PictureArea::keyReleased, this,
            [this](int key, bool autoRepeat) { onBoardKeyReleased(key, autoRepeat); });
    connect(boardPicture, &PictureArea::focusEntered, this,
            [this] { moveBoardFocusTo(boardFocus); });

    QFont aircraftFont = font();
    aircraftFont.setPointSizeF(9.75);
    aircraftFont.setBold(true);
    for (int i = 0; i < AircraftCellCount; ++i) {
        auto* cell = new ClickLabel(QString(), this);
        cell->setObjectName(QStringLiteral("aircraftCell%1").arg(i));
        cell->setAccessibleName(tr("Aircraft cell %1").arg(i + 1));
        cell->setFont(aircraftFont);
        setTextColour(cell, Qt::red);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->hide();
        connect(cell, &ClickLabel::pressed, this,
                [this, i](int b) { onAircraftCellPressed(i, b); });
        connect(cell, &ClickLabel::released, this,
                [this, i](int b) { onAircraftCellReleased(i, b); });
        aircraftCells[static_cast<std::size_t>(i)] = cell;
    }
    for (int k = 0; k < OptionRowCount; ++k) {
        auto* cell = new ClickLabel(QString(), this);
        cell->setObjectName(QStringLiteral("optionCell%1").arg(k));
        cell->setAccessibleName(tr("Option row %1").arg(k + 1));
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->hide();
        connect(cell, &ClickLabel::released, this,
                [this, k](int b) { onOptionCellReleased(k, b); });
        optionCells[static_cast<std::size_t>(k)] = cell;
    }
    geometry = BoardGeometry::fromSize(BoardWidth, BoardHeight);
}

namespace {
// A frame whose line runs through its caption, painted by itself (a style sheet gives the same
// picture, but creating its style costs the window's start-up several milliseconds).
class CaptionFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The caption 4 pixels in, as high as a line of the font, as wide as its text with 1 pixel
    // of padding each side and 3 of spacing; the text centred in it.
    [[nodiscard]] QRect captionRect() const {
        const QFontMetrics metrics(font());
        return {4, 0, metrics.horizontalAdvance(title()) + 5, metrics.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The line just below the caption's middle.
        const int lineTop = QFontMetrics(font()).height() / 2 + 1;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(QRectF(0.5, lineTop + 0.5, width() - 1, height() - lineTop - 1));
        const QRect caption = captionRect();
        painter.fillRect(caption, palette().window());
        style()->drawItemText(&painter, caption.adjusted(1, 0, -1, 0),
                              Qt::AlignHCenter | Qt::AlignTop, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }
};
} // namespace

void AircraftPage::createSideControls(const AircraftPageCommands& commands) {
    auto* nationBox = new CaptionFrame(tr("Nation"), this);
    nationBox->setObjectName(QStringLiteral("nationBox"));
    nationBox->setAccessibleName(tr("Nation of my aircraft"));
    nationBox->setGeometry(twipsRect(11730, 120, 945, 1035));
    const std::array<QString, 3> nations = {tr("German"), tr("British"), tr("US")};
    const std::array<int, 3> nationTops = {120, 405, 690};
    int top = nationBox->captionRect().bottom() + 1;
    for (int n = 0; n < 3; ++n) {
        auto* button = new QRadioButton(nations[static_cast<std::size_t>(n)], nationBox);
        button->setObjectName(QStringLiteral("nationButton%1").arg(n));
        // A translation may shorten the name to fit the button: the whole name is its tooltip
        // and what screen readers say.
        if (const QString whole = shownName(nationName(n)); whole != button->text()) {
            button->setToolTip(whole);
            button->setAccessibleName(whole);
        }
        // 945 wide in the design, which would run over the frame's right edge: cut to end
        // inside it. The design's place is kept where the font leaves room: below the caption
        // and the button before, as tall as the button's circle and text need.
        QRect place = twipsRect(30, nationTops[static_cast<std::size_t>(n)], 900, 195);
        place.moveTop(std::max(place.top(), top));
        place.setHeight(std::max(place.height(), button->sizeHint().height()));
        button->setGeometry(place);
        top = place.bottom() + 1;
        connect(button, &QRadioButton::clicked, this, [this, n] { document.selectNation(n); });
        nationButtons[static_cast<std::size_t>(n)] = button;
    }
    nationBox->resize(nationBox->width(), std::max(nationBox->height(), top + 2)); // the frame

    randomPanel = new RandomMissionPanel(document, commands.random, this);
    randomPanel->setGeometry(twipsRect(12780, 240, 2160, 1050));

    auto* selectingLabel =
        makeLabel(tr("Currently selecting"), this, twipsRect(11790, 1320, 3015, 285));
    selectingLabel->setObjectName(QStringLiteral("selectingLabel"));
    selectionCaptionLabel = makeLabel(QString(), this, twipsRect(11760, 1620, 3015, 405));
    selectionCaptionLabel->setObjectName(QStringLiteral("selectionCaptionLabel"));
    QFont captionFont = font();
    captionFont.setPointSize(12);
    captionFont.setBold(true);
    selectionCaptionLabel->setFont(captionFont);

    summaryLabel = makeLabel(QString(), this, twipsRect(11760, 2100, 3180, 4230));
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setAccessibleName(tr("Mission summary"));
    summaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summaryLabel->setWordWrap(true); // a long name continues on the next line rather than being cut
    QFont summaryFont = font();
    summaryFont.setPointSizeF(7.5);
    summaryLabel->setFont(summaryFont);

    // The checks before saving, in the empty space below the summary's lines; empty for a
    // plausible mission, so the start-up page looks as it always did.
    warningsLabel = makeLabel(QString(), this, twipsRect(11760, 5640, 3180, 780));
    warningsLabel->setObjectName(QStringLiteral("warningsLabel"));
    warningsLabel->setAccessibleName(tr("Mission warnings"));
    warningsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warningsLabel->setWordWrap(true);
    warningsLabel->setFont(summaryFont);
    setTextColour(warningsLabel, QColor(0xa0, 0, 0));

    groundStartCheck = new QCheckBox(tr("Groundstart"), this);
    groundStartCheck->setObjectName(QStringLiteral("groundStartCheck"));
    groundStartCheck->setAccessibleDescription(tr("Start on the ground"));
    groundStartCheck->setGeometry(twipsRect(11760, 6420, 3000, 300));
    connect(groundStartCheck, &QCheckBox::toggled, &document, &MissionDocument::setGroundStart);

    auto* reportCommand = new CommandButton(
        commands.report, this, twipsRect(11760, 6800, 3150, 285), CommandButton::Look::Plain);
    reportCommand->setObjectName(QStringLiteral("reportCommand"));

    auto* undoKeys = new TextBoxUndoKeys(this);
    // The two boxes start with the mission's own start-up values, data of the mission file:
    // never translated.
    descriptionEdit = new QLineEdit(QStringLiteral("New Mission"), this);
    descriptionEdit->setObjectName(QStringLiteral("descriptionEdit"));
    descriptionEdit->setAccessibleName(tr("Mission description text"));
    descriptionEdit->setGeometry(twipsRect(11760, 7095, 3150, 345));
    descriptionEdit->setMaxLength(DescriptionValidator::MaxLength);
    descriptionEdit->setValidator(new DescriptionValidator(descriptionEdit));
    connect(descriptionEdit, &QLineEdit::textChanged, &document, &MissionDocument::setDescription);

    fileNameLabel = new ClickLabel(fileNameCaption(), this);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    fileNameLabel->setGeometry(twipsRect(11760, 7560, 1395, 315));

    missionFileNameEdit = new QLineEdit(QStringLiteral("MyNewMission"), this);
    missionFileNameEdit->setObjectName(QStringLiteral("missionFileNameEdit"));
    missionFileNameEdit->setAccessibleName(tr("Mission file name"));
    missionFileNameEdit->setGeometry(twipsRect(11760, 7875, 3150, 345));
    connect(missionFileNameEdit, &QLineEdit::textChanged, &document, &MissionDocument::setFileName);
    for (QLineEdit* box : {descriptionEdit, missionFileNameEdit}) {
        box->installEventFilter(undoKeys);
        connect(box, &QLineEdit::editingFinished, &document, &MissionDocument::endTypingBurst);
    }

    const auto command = [this](QAction* action, const char* name, QRect place) {
        auto* button = new CommandButton(action, this, place);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    saveCommand = command(commands.save, "saveCommand", twipsRect(11760, 8340, 3150, 400));
    command(commands.removeDefaults, "removeDefaultsCommand", twipsRect(11760, 8850, 3150, 400));
    command(commands.mapPage, "mapPageCommand", twipsRect(11760, 9360, 3150, 400));
    QFont big = font();
    big.setPointSize(12);
    big.setBold(true);
    command(commands.fly, "flyCommand", twipsRect(11760, 9870, 1500, 600))->setFont(big);
    command(commands.exit, "exitCommand", twipsRect(13410, 9870, 1500, 600))->setFont(big);
}

// The nation's checked button, as Tab into the nation gives it: letters typed there before a
// click change nothing.
QWidget* AircraftPage::firstControl() const {
    return nationButtons[static_cast<std::size_t>(document.nation())];
}

std::vector<QWidget*> AircraftPage::tabOrder() const {
    std::vector<QWidget*> order = {boardPicture,
                                   nationButtons[0],
                                   nationButtons[1],
                                   nationButtons[2],
                                   randomPanel->commandControl(),
                                   randomPanel->seedControl(),
                                   groundStartCheck,
                                   descriptionEdit,
                                   missionFileNameEdit};
    for (const char* name : {"reportCommand", "saveCommand", "removeDefaultsCommand",
                             "mapPageCommand", "flyCommand", "exitCommand"})
        order.push_back(findChild<QWidget*>(QString::fromLatin1(name)));
    return order;
}

// Every control as the document says. Boxes are set without reporting an edit back, and only
// where they differ, so that typing keeps its cursor.
void AircraftPage::showDocument() {
    const MissionState& state = document.state();
    const MissionChoices& choices = state.choices;
    {
        const QSignalBlocker groundStart(groundStartCheck);
        const QSignalBlocker description(descriptionEdit);
        const QSignalBlocker fileName(missionFileNameEdit);
        groundStartCheck->setChecked(choices.groundStart);
        if (descriptionEdit->text() != choices.description)
            descriptionEdit->setText(choices.description);
        if (missionFileNameEdit->text() != choices.fileName)
            missionFileNameEdit->setText(choices.fileName);
    }
    nationButtons[static_cast<std::size_t>(document.nation())]->setChecked(true);
    if (board.currentSlot != state.currentSlot) {
        const bool namedSlot = board.selectionCaption == shownName(slotCaption(board.currentSlot));
        board.currentSlot = state.currentSlot;
        if (namedSlot)
            board.selectionCaption = shownName(slotCaption(board.currentSlot));
        applySelectionCaption();
    }
    summaryLabel->setText(shownLines(document.summary()));
    showWarnings();
    const std::array<QString, 32> captions =
        aircraftCellCaptions(choices, document.aircraftNames());
    if (!keepCellTexts)
        for (std::size_t i = 0; i < captions.size(); ++i)
            aircraftCells[i]->setText(shownLines(captions[i]));
    showLocks();
    updateAccessibleNames();
}

// The warnings in the space between the summary's last line and "Groundstart"; when they do not
// fit there, their number and the first ones that fit (the first, the most harmful, always),
// with every sentence in the tooltip.
void AircraftPage::showWarnings() {
    const std::vector<MissionWarning> warnings = document.warnings();
    const QString text = warningLines(warnings);
    warningsLabel->setToolTip(text);
    warningsLabel->setAccessibleDescription(text);
    if (warnings.empty()) { // nothing to fit in: the summary's lines need not be measured
        warningsLabel->clear();
        return;
    }
    // The summary ends with a line break: its last, empty line is free space.
    const int top = summaryLabel->y() + summaryLabel->heightForWidth(summaryLabel->width()) -
                    summaryLabel->fontMetrics().lineSpacing() + 2;
    const QRect space(summaryLabel->x(), top, summaryLabel->width(), groundStartCheck->y() - top);
    warningsLabel->setGeometry(space);
    warningsLabel->setText(text);
    for (auto shown = warnings.size();
         shown-- > 1 && warningsLabel->heightForWidth(space.width()) > space.height();) {
        QStringList lines{
            tr("%n warnings (all in the tooltip):", nullptr, static_cast<int>(warnings.size()))};
        for (std::size_t i = 0; i < shown; ++i)
            lines << warnings[i].text;
        warningsLabel->setText(lines.join(QLatin1Char('\n')));
    }
}

// A state put back as a whole (undo, redo, an opened file): no cell stays shown with an old
// value, and the focus cell shows its new one.
void AircraftPage::onDocumentReplaced() {
    hideAllCells();
    if (boardPicture->hasFocus())
        showBoardFocus();
}

// The summary's text for screen readers; the board's cells take theirs from the document.
void AircraftPage::updateAccessibleNames() {
    summaryLabel->setAccessibleDescription(document.summary());
}

void AircraftPage::showSaved(const QString& path) {
    // The command keeps its caption; the confirmation waits in its tooltip and is announced.
    const QString saved = tr("Saved %1").arg(QDir::toNativeSeparators(path));
    saveCommand->action()->setToolTip(saved);
    emit announcement(saved);
}

void AircraftPage::showNotSaved(const QString& why, bool tell) {
    saveCommand->action()->setToolTip(why);
    if (!tell)
        return;
    QWidget* near = isVisible() ? saveCommand : window()->focusWidget();
    if (!near)
        near = window();
    QToolTip::showText(near->mapToGlobal(QPoint(0, near->height())), why, near);
    emit announcement(why);
}
