// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtPlugin>

class QAbstractItemModel;
class QPageSize;
class QPagedPaintDevice;
class QString;
class QWidget;

// The extras module: the parts of the window that need Qt Charts and Qt Print Support, a Qt
// plugin of its own loaded the first time one is used, so that start-up loads neither. Only Qt
// types pass between the program and the module; the program keeps the flights and draws the
// briefing card itself. The module comes from the program's own folder or its installed
// library folder, never from anywhere else.
class ExtrasInterface {
public:
    virtual ~ExtrasInterface() = default;
    // A new logbook window, a child window of `parent`, showing the flights of `flights` (a
    // LogbookTableModel, which outlives the window) and keeping up with them. Its property
    // `note` is shown above the flights; its signal openMissionRequested(QString) asks for a
    // flight's mission file.
    [[nodiscard]] virtual QWidget* createLogbookWindow(QAbstractItemModel* flights,
                                                       QWidget* parent) = 0;
    // Asks for a printer for the document `name` on pages of `size`: the printer chosen, the
    // caller's to draw on and delete, or null when the user cancelled.
    [[nodiscard]] virtual QPagedPaintDevice* choosePrinter(QWidget* parent, const QPageSize& size,
                                                           const QString& name) = 0;
};

// The interface's name and version: a module built for another version is not used.
#define SORTIE_EXTRAS_IID "io.github.sortie_maker.SortieMaker.Extras/2"
Q_DECLARE_INTERFACE(ExtrasInterface, SORTIE_EXTRAS_IID)

// The module, loaded on the first call; null, with `error` telling why, when it cannot be.
[[nodiscard]] ExtrasInterface* extrasModule(QString* error);
