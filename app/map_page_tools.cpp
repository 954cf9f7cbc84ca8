// SPDX-License-Identifier: GPL-3.0-or-later
// The map page's hover and picking, and the strip below the pick row: the target search,
// "Airfields only" and the bearing.
#include "map_page.h"

#include "command_button.h"
#include "map_view.h"
#include "mission_document.h"
#include "target_overlay.h"
#include "theatre_tool.h"
#include "twips.h"
#include "widget_helpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyle>

namespace {
// The strip's top edge, in the units twipsRect takes, shared by every tool in the row so that they
// line up below the pick row.
constexpr double MapToolsTop = 10245;
} // namespace

// The strip is built before the base class shows the page, so its tools appear with it. Every
// later show returns at once from buildTools.
void MapPage::showEvent(QShowEvent* event) {
    buildTools();
    QFrame::showEvent(event);
}

void MapPage::buildTools() {
    // The search field is created first and stands for the whole strip. Once it exists every tool
    // is built, so a later call from showEvent or from a search edit does nothing.
    if (targetSearchEdit)
        return;
    targetSearchEdit = new QLineEdit(this);
    targetSearchEdit->setObjectName(QStringLiteral("targetSearchEdit"));
    targetSearchEdit->setAccessibleName(tr("Find a target"));
    targetSearchEdit->setGeometry(twipsRect(30, MapToolsTop, 3900, 330));
    targetSearchEdit->setPlaceholderText(tr("Find a target (Ctrl+F)"));
    targetSearchEdit->setClearButtonEnabled(true);
    // The clear button's action names the button for screen readers.
    if (auto* clear =
            targetSearchEdit->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(tr("Clear the search"));
    targetMatchModel = new QStringListModel(this);
    targetCompleter = new QCompleter(targetMatchModel, this);
    targetCompleter->setObjectName(QStringLiteral("targetCompleter"));
    // searchTargets has already chosen the matches, so the popup shows the model's strings as they
    // are, with no filtering of its own on the typed text.
    targetCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    targetCompleter->setMaxVisibleItems(12);
    targetSearchEdit->setCompleter(targetCompleter);
    connect(targetSearchEdit, &QLineEdit::textEdited, this, &MapPage::onTargetSearchEdited);
    // The activated text is a match's own text, which chooseFoundTarget looks up again in
    // searchMatches.
    connect(targetCompleter, qOverload<const QString&>(&QCompleter::activated), this,
            &MapPage::chooseFoundTarget);
    // Return on a highlighted match reaches the field first, then the list picks the match.
    connect(targetSearchEdit, &QLineEdit::returnPressed, this, [this] {
        // While the popup is open on a highlighted row, the completer's activated signal makes the
        // pick. Picking here too would pick twice. Otherwise the field's text picks, and when no
        // match has that text, the preferred match is picked.
        const QAbstractItemView* list = targetCompleter->popup();
        if (!(list->isVisible() && list->currentIndex().isValid()))
            chooseFoundTarget(targetSearchEdit->text());
    });
    connect(commands.find, &QAction::triggered, this, [this] {
        // Selecting the old text lets the next keystroke start a new search.
        targetSearchEdit->setFocus(Qt::ShortcutFocusReason);
        targetSearchEdit->selectAll();
    });

    airfieldsOnlyCheck = new QCheckBox(tr("Airfields only"), this);
    airfieldsOnlyCheck->setObjectName(QStringLiteral("airfieldsOnlyCheck"));
    airfieldsOnlyCheck->setGeometry(twipsRect(4080, MapToolsTop, 1800, 330));
    connect(airfieldsOnlyCheck, &QCheckBox::toggled, this, [this](bool checked) {
        // Checking the box turns the marks on, but unchecking it leaves them as they were: only a
        // reset or the start clears mapMarksShown.
        mapMarksShown = mapMarksShown || checked;
        updateMapMarks();
    });
    bearingLabel = makeLabel(QString(), this, twipsRect(6300, MapToolsTop, 6000, 330));
    bearingLabel->setObjectName(QStringLiteral("bearingLabel"));
    auto* briefingCommand =
        new CommandButton(commands.briefing, this, twipsRect(12450, MapToolsTop, 2400, 330));
    for (QWidget* tool : std::initializer_list<QWidget*>{targetSearchEdit, airfieldsOnlyCheck,
                                                         bearingLabel, briefingCommand})
        tool->show(); // with the page; built later than the page, they would stay hidden
    // tabOrder now includes the strip's tools, so the whole chain is set again pair by pair: five
    // widgets give four setTabOrder calls.
    const std::vector<QWidget*> order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The bearing label can be filled only now: until bearingLabel existed, updateMapMarks stopped
    // after setting the marks.
    updateMapMarks();
}

void MapPage::leave() {
    // The completer is null until the strip is built.
    if (targetCompleter)
        targetCompleter->popup()->hide();
}

void MapPage::onMapPointerMoved(double x, double y) {
    // Targets that the marks hide (for example with "Airfields only") are left out, so the pointer
    // never names them.
    const MapHover hover = hoverTarget(targetTable, airfieldTable, x, y, mapView->viewport().zoom(),
                                       mapView->marks().shownTargets(airfieldFlags), &targetGrid);
    // While the sides are shown, the name says who holds the target in the year shown.
    const QString label =
        hover.hit ? theatre->hoverText(targetTable, hover.record, hover.label) : hover.label;
    hoverNameLabel->setText(label);
    mapHoverLabel->setText(label);
    mapView->setAccessibleDescription(label);
    // The floating label's size is set before adjustSize, so its box fits the text at that size.
    QFont font = mapHoverLabel->font();
    font.setPointSize(10);
    mapHoverLabel->setFont(font);
    // On a miss the labels show the hover's label, but hoveredRecord stays as it was, so a click
    // still picks the target named last.
    if (!hover.hit)
        return;
    mapHoverLabel->adjustSize();
    mapHoverLabel->move(mapView->toWidget(hover.labelPos).toPoint());
    hoveredRecord = hover.record;
    airbaseLabel->setText(hover.airfield ? tr("Valid Airbase") : QString());
    airbaseLabel->repaint();
}

// A click picks the target named last, unless "Airfields only" hides it now.
void MapPage::onMapClicked() {
    // A null mask means every target is shown. hoveredRecord starts at 0, so a click before any
    // hover picks record 0 when it is shown.
    const TargetMask* shown = mapView->marks().shownTargets(airfieldFlags);
    if (shown && !(hoveredRecord >= 0 && std::size_t(hoveredRecord) < shown->size() &&
                   (*shown)[std::size_t(hoveredRecord)]))
        return;
    pickRecord(hoveredRecord);
}

void MapPage::pickRecord(int record) {
    if (record < 0 || record >= static_cast<int>(targetTable.size()))
        return;
    // The role is read before document.pick, which, as the announcement says, moves on to the
    // other role; read afterwards, it would name the wrong pick.
    const bool target = document.state().pickRole == PickRole::Target;
    document.pick(record);
    mapMarksShown = true;
    updateMapMarks();
    const MissionState& picked = document.state();
    const QString pick =
        target
            ? tr("%1, picked as my mission target; now picking my home base").arg(picked.targetName)
            : tr("%1, picked as my home base; now picking my mission target")
                  .arg(picked.homeBaseName);
    // Read after updateMapMarks has refreshed it, so the bearing includes this pick; it is empty
    // while the strip is unbuilt.
    const QString bearing = bearingLabel ? bearingLabel->text() : QString();
    //: A pick, then the bearing from the home base to the target.
    emit announcement(bearing.isEmpty() ? pick : tr("%1. %2").arg(pick, bearing));
}

void MapPage::onMapViewChanged() {
    // Any pan or zoom turns the marks on.
    mapMarksShown = true;
    updateMapMarks();
}

// Back to the whole world as at the start: no marks, every target.
void MapPage::onMapViewReset() {
    mapMarksShown = false;
    foundRecord = -1;
    // setChecked(false) emits toggled only when the box was checked. Its handler keeps
    // mapMarksShown false, and the call below covers the case where the box was already unchecked.
    if (airfieldsOnlyCheck)
        airfieldsOnlyCheck->setChecked(false);
    updateMapMarks();
}

void MapPage::onTargetSearchEdited(const QString& text) {
    // Makes sure the model and the completer exist before they are used below.
    buildTools();
    // Who holds each target in the mission's year, where the theatre says.
    const MissionChoices& choices = document.choices();
    std::vector<WarSide> sides;
    // One side per entry of targetSides, for the mission's year. The search also gets the airfield
    // flags and the chosen home base.
    for (int record = 0; record < int(document.tables().targetSides.size()); ++record)
        sides.push_back(targetSide(document.tables(), record, choices.year));
    searchMatches =
        searchTargets(targetTable, text, {&airfieldFlags, choices.homeBaseIndex, &sides});
    QStringList texts;
    for (const TargetMatch& match : searchMatches)
        texts.append(match.text);
    targetMatchModel->setStringList(texts);
    // The list is as wide as its longest text, so that targets sharing a name can be told apart.
    QAbstractItemView* list = targetCompleter->popup();
    int widest = 0;
    for (const QString& line : texts)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(line));
    const QStyle* style = list->style();
    // For example, a widest text of 300 px with a 1 px frame, a 16 px scroll bar and a 1 px focus
    // margin gives 300 + 2 + 16 + 2 + 2 = 322 px, but never more than the map's width.
    const int margins = 2 * list->frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                        2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    list->setMinimumWidth(std::min(widest + margins, mapView->width()));
    // The popup opens only on a visible page that has matches.
    if (!texts.isEmpty() && isVisible())
        targetCompleter->complete();
    updateMapMarks(); // the strip says when nothing matches
    // This must follow updateMapMarks: with no match, the bearing label now holds the "No target
    // matches" text. A blank search announces nothing.
    if (!text.trimmed().isEmpty())
        emit announcement(texts.isEmpty()
                              ? bearingLabel->text()
                              : tr("%n targets match", nullptr, static_cast<int>(texts.size())));
}

void MapPage::chooseFoundTarget(const QString& text) {
    // A hidden page or an empty search picks nothing.
    if (searchMatches.empty() || !isVisible())
        return;
    const auto chosen = std::find_if(searchMatches.begin(), searchMatches.end(),
                                     [&](const TargetMatch& match) { return match.text == text; });
    const bool homeBase = document.state().pickRole == PickRole::HomeBase;
    pickFoundTarget(chosen != searchMatches.end()
                        ? chosen->record
                        : preferredMatch(searchMatches, homeBase ? &airfieldFlags : nullptr));
}

void MapPage::pickFoundTarget(int record) {
    if (record < 0 || record >= static_cast<int>(targetTable.size()))
        return;
    constexpr double FoundZoom = 8;
    const TargetRecord& target = targetTable[static_cast<std::size_t>(record)];
    foundRecord = record;
    // centreOn drops a zoom above 1 to 1 when no terrain can be loaded.
    mapView->centreOn(QPointF(target.x(), target.y()), FoundZoom);
    mapView->setAccessibleDescription(target.name); // the target now in the map's focus
    // A later click without a hover picks this same target.
    hoveredRecord = record;
    pickRecord(record);
}

void MapPage::updateMapMarks() {
    const MissionState& state = document.state();
    MapMarks marks;
    // Marks show once the user has worked with the map, or whenever the view is zoomed in.
    marks.shown = mapMarksShown || !mapView->viewport().isWholeWorld();
    marks.homeBaseRole = state.pickRole == PickRole::HomeBase;
    marks.airfieldsOnly = airfieldsOnlyCheck && airfieldsOnlyCheck->isChecked();
    marks.target = state.choices.targetIndex;
    marks.homeBase = state.choices.homeBaseIndex;
    marks.found = foundRecord;
    mapView->setMarks(marks);
    if (!bearingLabel)
        return; // the strip is built when the page is first shown

    const auto target = targetPosition(targetTable, state.choices.targetIndex);
    const auto homeBase = targetPosition(targetTable, state.choices.homeBaseIndex);
    QString text;
    // The bearing needs both positions: before both picks exist, the text stays empty.
    if (target && homeBase) {
        const auto bearing = bearingDegrees(*homeBase, *target);
        // With no bearing, the two positions coincide.
        text = bearing ? tr("Bearing from home base to target: %1\u00B0").arg(*bearing)
                       : tr("Home base and target lie at the same place");
    }
    // An unmatched search outranks the bearing, and the text trimmed of spaces is quoted.
    if (searchMatches.empty() && !targetSearchEdit->text().trimmed().isEmpty())
        text = tr("No target matches \"%1\"").arg(targetSearchEdit->text().trimmed());
    bearingLabel->setText(text);
}
