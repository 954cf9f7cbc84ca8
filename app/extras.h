// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "briefing_card.h"
#include "flight.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// The logbook window as the rest of the window sees it. The window itself, with its charts,
// lives in the extras module.
class LogbookView {
public:
    virtual ~LogbookView() = default;
    [[nodiscard]] virtual QWidget* widget() = 0;
    // Shows `flights` (in the order recorded) and `note` above them (a problem, or empty).
    virtual void setFlights(const std::vector<Flight>& flights, const QString& note = {}) = 0;
    // Adds flights recorded after those shown to the table and the plot, without a reload.
    virtual void appendFlights(const std::vector<Flight>& flights) = 0;
    // The number of the last flight shown; 0 when none is.
    [[nodiscard]] virtual qint64 lastFlightId() const = 0;
};

// The extras module: the parts of the window that need Qt Charts and Qt Print Support, built
// as a library of their own and loaded the first time one is used, so that start-up loads
// neither. It comes from the program's own folder or its installed library folder, never from
// anywhere else.
struct ExtrasModule {
    int interfaceVersion; // ExtrasInterfaceVersion: a module of another build is not used
    // A new logbook window, a child window of `parent`; a double click on a flight calls
    // `openMission` with its mission file.
    LogbookView* (*createLogbookWindow)(QWidget* parent,
                                        std::function<void(const QString&)> openMission);
    // Asks for a printer and prints `card` at `size`. Returns a problem to tell, or an empty
    // text (printed, or the user cancelled).
    QString (*printBriefingCard)(QWidget* parent, const BriefingCard& card, CardSize size);
};
inline constexpr int ExtrasInterfaceVersion = 1;

// The module, loaded on the first call; null, with `error` telling why, when it cannot be.
[[nodiscard]] const ExtrasModule* extrasModule(QString* error);

// The name of the module's entry point: `const ExtrasModule* sortieMakerExtras()`.
inline constexpr char ExtrasEntryPoint[] = "sortieMakerExtras";
