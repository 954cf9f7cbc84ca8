// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choice_locks.h"
#include "mission_checks.h"
#include "mission_choices.h"
#include "mission_encoder.h"
#include "mission_record.h"
#include "option_groups.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QUndoStack;

// Which target a pick on the map sets.
enum class PickRole { Target, HomeBase };

// Everything undo and redo bring back: the choices, the names shown for the target and the home
// base (the home base's name carries " (Airfield)" only once the user picked one, so the names
// do not follow from the choices), the aircraft slot a chosen aircraft goes to, and which
// target a map pick sets.
struct MissionState {
    MissionChoices choices;
    QString targetName;
    QString homeBaseName;
    int currentSlot = 0; // 0..3: my, support, enemy primary, enemy secondary aircraft
    PickRole pickRole = PickRole::HomeBase;
    bool operator==(const MissionState&) const = default;
};

// What kind of edit a change is: typing in the description or the file name box merges with
// the typing before it while the burst lasts; every other change is an undo step of its own.
enum class MissionEdit { Step = -1, Description = 1, FileName = 2 };

// The mission being built: its state, the file it came from or was last saved to, whether it
// has unsaved changes, and the undo stack whose commands change it. The window's pages show it
// and send it the user's intents; no widget holds any of it. The mission record and summary are
// derived from the state, never kept beside it.
class MissionDocument : public QObject {
    Q_OBJECT
public:
    explicit MissionDocument(QObject* parent = nullptr);
    ~MissionDocument() override;

    // The game's aircraft and target names (by list position and record index). Starts afresh
    // from the choices every run starts from (startingChoices), with an empty history.
    void startGame(QStringList aircraftNames, QStringList targetNames);

    [[nodiscard]] const MissionState& state() const { return current; }
    [[nodiscard]] const MissionChoices& choices() const { return current.choices; }
    // The nation indicator: 0 German, 1 British, 2 US. It follows every change of my aircraft
    // and may be set by hand; it is no choice of the mission and no undo step.
    [[nodiscard]] int nation() const { return nationShown; }
    [[nodiscard]] MissionRecord record() const { return encodeMission(current.choices); }
    // The 18-line summary with the names of the current choices.
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QString aircraftName(int listPosition) const;
    // The home base's name as the state shows it, but in English: what the logbook records.
    [[nodiscard]] QString recordedHomeBaseName() const;
    [[nodiscard]] const QStringList& aircraftNames() const { return aircraft; }
    [[nodiscard]] const QStringList& targetNames() const { return targets; }
    [[nodiscard]] int targetCount() const { return static_cast<int>(targets.size()); }
    // What the checks before saving know of the game (set once the game is read; until then
    // nothing is known and there are no warnings), and their warnings for the current choices.
    void setCheckTables(CheckTables tables) { checkTables = std::move(tables); }
    [[nodiscard]] const CheckTables& checks() const { return checkTables; }
    [[nodiscard]] std::vector<MissionWarning> warnings() const {
        return missionWarnings(current.choices, checkTables);
    }

    // The choices a random mission keeps. They are the user's instructions to the draw, no part
    // of the mission: kept beside the state, so that undo and redo leave them and changing them
    // is no undo step and no unsaved change. Nothing is locked at start.
    [[nodiscard]] const ChoiceLocks& locks() const { return choiceLocks; }
    // Locks all of `fields`, or unlocks them when all are locked (ChoiceLocks::toggle).
    void toggleLocks(const std::vector<ChoiceField>& fields);

    // The mission file this document came from or was last saved to; empty for a new mission.
    [[nodiscard]] const QString& filePath() const { return path; }
    // Whether a mission file was ever opened (not only saved) in this run.
    [[nodiscard]] bool hasOpenedFile() const { return opened; }
    [[nodiscard]] bool isModified() const;
    [[nodiscard]] QUndoStack* undoStack() const { return history; }

    // --- Intents; each is one undo step (typing: one per burst), none when nothing changes ---
    void setOption(OptionGroupId group, int index);
    void setGroundStart(bool groundStart);
    void setDescription(const QString& description);
    void setFileName(const QString& fileName);
    void setPickRole(PickRole role);
    void selectNation(int nation); // no undo step
    // Picks target record `record` for the current role and turns to the other role.
    void pick(int record);
    // Choices and aircraft slot as a board event left them; the nation follows a change of my
    // aircraft.
    void setChoices(const MissionChoices& choices, int currentSlot);
    // Fills every choice the locks do not keep with one drawn from `seed` (randomMission over
    // the check tables), as one undo step; the nation indicator follows.
    void makeRandomMission(std::uint32_t seed);
    // Ends the typing burst, so the next keystroke starts a new undo step.
    void endTypingBurst() { lastEdit = MissionEdit::Step; }

    // Choices kept apart from any file (a preset), as one undo step: everything but the file
    // name, which stays, with the names shown as for an opened file.
    void applyChoices(const MissionChoices& choices);
    // A mission file's choices, as one undo step; the document is then that file, unmodified.
    void open(const MissionChoices& choices, const QString& filePath);
    // The state was written to `filePath`: the document is now that file, unmodified.
    void markSaved(const QString& filePath);

signals:
    // The state changed (by an intent, undo or redo).
    void changed();
    // The state was put back as a whole: undo, redo, an opened file, the start of a game.
    void replaced();
    // The file or the unsaved-changes mark changed.
    void fileStateChanged();

private:
    friend class MissionStateChange;
    // One undo step named `text` ("Weather": the undo action reads "Undo Weather"); an empty
    // text names it after what changed (a board event).
    void change(const QString& text, const std::function<void(MissionState&)>& edit,
                MissionEdit kind = MissionEdit::Step);
    void apply(const MissionState& state, bool replacing); // undo and redo

    MissionState current;
    int nationShown = 1;
    QStringList aircraft;
    QStringList targets;
    CheckTables checkTables;
    ChoiceLocks choiceLocks;
    QString path;
    bool opened = false;
    QUndoStack* history;
    MissionEdit lastEdit = MissionEdit::Step;
    int editBurst = 0;
    QElapsedTimer editPause;
};
