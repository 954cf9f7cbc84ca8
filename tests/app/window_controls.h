// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's controls, found by their object names as a test (or an assistive tool)
// finds them.
#include "aircraft_page.h"
#include "click_label.h"
#include "command_button.h"
#include "main_window.h"
#include "map_page.h"
#include "map_view.h"
#include "picture_area.h"

#include <QCheckBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>

// The control of `window` named `name`; a test fails when there is none.
template <class T> T* control(const QWidget& window, const QString& name) {
    // Looks up the first descendant of `window` of type T with that object name, searching the
    // whole child tree. When none exists the test records a failure but keeps running, and the
    // caller gets null.
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

// Looks up N numbered controls named prefix plus index. For example, prefix "nationButton" with N
// = 3 asks for nationButton0, nationButton1 and nationButton2. Each missing one adds its own
// failure.
template <class T, std::size_t N>
std::array<T*, N> controls(const QWidget& window, const QString& prefix) {
    // Zero-initialised, so any control that is not found stays null in the array.
    std::array<T*, N> found{};
    for (std::size_t i = 0; i < N; ++i)
        found[i] = control<T>(window, prefix + QString::number(i));
    return found;
}

// Builds the map page's tools straight away instead of waiting for the page to be shown. A null
// page passes through unchanged, so a missing page gives only the lookup failure from control, not
// a crash.
inline MapPage* withTools(MapPage* page) {
    if (page)
        page->buildTools();
    return page;
}

// Holds plain pointers to the window's controls, looked up once by object name; it owns none of
// them. A control missing from the window makes the test fail and leaves its field null.
struct WindowControls {
    // Every pointer is null and every array zero-filled, so nothing is looked up.
    WindowControls() = default;
    // The map page's strip is built when the page is first shown; here it is built at once.
    explicit WindowControls(const QWidget& w)
        : aircraftPage(control<AircraftPage>(w, QStringLiteral("aircraftPage"))),
          mapPage(withTools(control<MapPage>(w, QStringLiteral("mapPage")))),
          boardPicture(control<PictureArea>(w, QStringLiteral("boardPicture"))),
          aircraftCells(controls<ClickLabel, 32>(w, QStringLiteral("aircraftCell"))),
          optionCells(controls<ClickLabel, 11>(w, QStringLiteral("optionCell"))),
          selectionCaptionLabel(control<QLabel>(w, QStringLiteral("selectionCaptionLabel"))),
          nationBox(control<QGroupBox>(w, QStringLiteral("nationBox"))),
          nationButtons(controls<QRadioButton, 3>(w, QStringLiteral("nationButton"))),
          summaryLabel(control<QLabel>(w, QStringLiteral("summaryLabel"))),
          groundStartCheck(control<QCheckBox>(w, QStringLiteral("groundStartCheck"))),
          descriptionEdit(control<QLineEdit>(w, QStringLiteral("descriptionEdit"))),
          missionFileNameEdit(control<QLineEdit>(w, QStringLiteral("missionFileNameEdit"))),
          fileNameLabel(control<ClickLabel>(w, QStringLiteral("fileNameLabel"))),
          reportCommand(control<CommandButton>(w, QStringLiteral("reportCommand"))),
          saveCommand(control<CommandButton>(w, QStringLiteral("saveCommand"))),
          removeDefaultsCommand(control<CommandButton>(w, QStringLiteral("removeDefaultsCommand"))),
          mapPageCommand(control<CommandButton>(w, QStringLiteral("mapPageCommand"))),
          flyCommand(control<CommandButton>(w, QStringLiteral("flyCommand"))),
          exitCommand(control<CommandButton>(w, QStringLiteral("exitCommand"))),
          mapView(control<MapView>(w, QStringLiteral("mapView"))),
          mapHoverLabel(control<QLabel>(w, QStringLiteral("mapHoverLabel"))),
          newMapCommand(control<CommandButton>(w, QStringLiteral("newMapCommand"))),
          pickRoleButtons(controls<QRadioButton, 2>(w, QStringLiteral("pickRoleButton"))),
          pickedNameLabels(controls<QLabel, 2>(w, QStringLiteral("pickedNameLabel"))),
          hoverNameLabel(control<QLabel>(w, QStringLiteral("hoverNameLabel"))),
          airbaseLabel(control<QLabel>(w, QStringLiteral("airbaseLabel"))),
          aircraftPageCommand(control<CommandButton>(w, QStringLiteral("aircraftPageCommand"))),
          targetSearchEdit(control<QLineEdit>(w, QStringLiteral("targetSearchEdit"))),
          targetCompleter(w.findChild<QCompleter*>(QStringLiteral("targetCompleter"))),
          airfieldsOnlyCheck(control<QCheckBox>(w, QStringLiteral("airfieldsOnlyCheck"))),
          bearingLabel(control<QLabel>(w, QStringLiteral("bearingLabel"))) {}

    // Members are initialised in declaration order, not in the order of the initialiser list. So
    // the map page's tools are built before any control declared below mapPage is looked up.
    // Moving mapPage further down would change which controls exist when those lookups run.
    AircraftPage* aircraftPage = nullptr;
    MapPage* mapPage = nullptr;
    PictureArea* boardPicture = nullptr;
    // 32 cells, aircraftCell0 to aircraftCell31.
    std::array<ClickLabel*, 32> aircraftCells{};
    // 11 cells, optionCell0 to optionCell10.
    std::array<ClickLabel*, 11> optionCells{};
    QLabel* selectionCaptionLabel = nullptr;
    QGroupBox* nationBox = nullptr;
    std::array<QRadioButton*, 3> nationButtons{};
    QLabel* summaryLabel = nullptr;
    QCheckBox* groundStartCheck = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QLineEdit* missionFileNameEdit = nullptr;
    ClickLabel* fileNameLabel = nullptr;
    CommandButton* reportCommand = nullptr;
    CommandButton* saveCommand = nullptr;
    CommandButton* removeDefaultsCommand = nullptr;
    CommandButton* mapPageCommand = nullptr;
    CommandButton* flyCommand = nullptr;
    CommandButton* exitCommand = nullptr;
    MapView* mapView = nullptr;
    QLabel* mapHoverLabel = nullptr;
    CommandButton* newMapCommand = nullptr;
    std::array<QRadioButton*, 2> pickRoleButtons{};
    std::array<QLabel*, 2> pickedNameLabels{};
    QLabel* hoverNameLabel = nullptr;
    QLabel* airbaseLabel = nullptr;
    CommandButton* aircraftPageCommand = nullptr;
    QLineEdit* targetSearchEdit = nullptr;
    // Found with findChild directly rather than control, so a missing completer leaves this null
    // without failing the test.
    QCompleter* targetCompleter = nullptr;
    QCheckBox* airfieldsOnlyCheck = nullptr;
    QLabel* bearingLabel = nullptr;
};
