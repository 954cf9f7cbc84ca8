// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_rules.h"

#include <QCoreApplication>

namespace {
// The file's codes for the two list entries that are no real aircraft: "None" and "Random".
constexpr std::int32_t NoneCode = -2;
constexpr std::int32_t RandomCode = -1;
// Codes 0 to this value are game aircraft and stand for themselves.
constexpr int LastGameAircraft = NoneAircraft - 1; // 29: the last of the game's own aircraft
} // namespace

// Maps a list position to the code written to the record. For example, position 30 ("None") gives
// -2, 31 ("Random") gives -1, 12 gives 12, and 32 or -1 give nothing.
std::optional<std::int32_t> aircraftCode(int position) {
    if (position < 0 || position >= AircraftListSize)
        return std::nullopt;
    if (position == NoneAircraft)
        return NoneCode;
    if (position == RandomAircraft)
        return RandomCode;
    return position;
}

// The codes are checked in the same order as aircraftCode. A code of 30 read from a file gives
// nothing, because list position 30 is written as -2.
std::optional<int> aircraftPosition(std::int32_t code) {
    if (code == NoneCode)
        return NoneAircraft;
    if (code == RandomCode)
        return RandomAircraft;
    if (code >= 0 && code <= LastGameAircraft)
        return static_cast<int>(code);
    return std::nullopt;
}

// The player's slot stops before "None" and "Random"; every other slot also takes positions 30 and
// 31.
int lastPositionOfSlot(int slot) {
    if (slot < 0 || slot >= SlotCount)
        return -1;
    return slot == MyAircraftSlot ? LastGameAircraft : AircraftListSize - 1;
}

// An unknown slot gives -1 here, so no position can satisfy both bounds.
bool slotTakes(int slot, int position) {
    return position >= 0 && position <= lastPositionOfSlot(slot);
}

QString slotCaption(int slot) {
    static const std::array<const char*, SlotCount> captions = {
        QT_TRANSLATE_NOOP("MissionNames", "My Aircraft"),
        QT_TRANSLATE_NOOP("MissionNames", "My support aircraft"),
        QT_TRANSLATE_NOOP("MissionNames", "Enemy primary aircraft"),
        QT_TRANSLATE_NOOP("MissionNames", "Enemy secondary aircraft")};
    // The caption stays English; shownName translates it where it is shown.
    return slot >= 0 && slot < SlotCount
               ? QString::fromLatin1(captions[static_cast<std::size_t>(slot)])
               : QString();
}

// The ranges go by list position: 0-8 give 2 (US), 9-15 give 1 (British), and 16 and above give 0
// (German).
int nationForAircraft(int listIndex) {
    if (listIndex < 9)
        return 2;
    return listIndex < 16 ? 1 : 0;
}

// The list may be shorter than AircraftListSize, so the index is checked against both the slot's
// range and the actual list size.
bool assignAircraft(MissionChoices& choices, int slot, int listIndex, int listSize) {
    if (!slotTakes(slot, listIndex) || listIndex >= listSize)
        return false;
    choices.aircraftType[static_cast<std::size_t>(slot)] = listIndex;
    return true;
}

QString homeBaseName(const QString& targetName, TextLanguage language) {
    return textIn(language, "MissionNames", QT_TRANSLATE_NOOP("MissionNames", "%1 (Airfield)"))
        .arg(targetName);
}

QString homeBaseLabel(const QString& targetName, int record, const std::vector<bool>& airfieldFlags,
                      TextLanguage language) {
    // A record the flags do not cover counts as an airfield; only a known false flag gives the
    // bare name.
    const bool known = record >= 0 && std::size_t(record) < airfieldFlags.size();
    return known && !airfieldFlags[std::size_t(record)] ? targetName
                                                        : homeBaseName(targetName, language);
}

// With targetCount -1, index 500 names a target; with targetCount 5, only 0-4 do.
bool namesTarget(int index, int targetCount) {
    return index >= 0 && (targetCount < 0 || index < targetCount);
}

MissionChoices startingChoices(int targetCount) {
    MissionChoices choices;
    if (targetCount <= 0)
        return choices;
    // Both fields are fixed by one loop through pointers. A default outside the game is moved to
    // the last target: with 5 targets, a default of 7 becomes 4.
    for (int* index : {&choices.targetIndex, &choices.homeBaseIndex})
        if (!namesTarget(*index, targetCount))
            *index = targetCount - 1;
    return choices;
}

QString nationName(int nation) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("MissionNames", "German"),
                                        QT_TRANSLATE_NOOP("MissionNames", "British"),
                                        QT_TRANSLATE_NOOP("MissionNames", "US")};
    // Indexes match nationForAircraft: 0 German, 1 British, 2 US.
    return nation >= 0 && nation < 3 ? QString::fromLatin1(names[nation]) : QString();
}

QString aircraftNationName(int position) {
    // Positions 30 and 31 are "None" and "Random", so they have no nation.
    return position >= 0 && position < NoneAircraft ? nationName(nationForAircraft(position))
                                                    : QString();
}

QString shownName(const QString& name) {
    // Looks up the English text in the context that QT_TRANSLATE_NOOP marked, so the stored
    // English name finds its translation.
    return QCoreApplication::translate("MissionNames", name.toUtf8().constData());
}

QString listedAircraftName(const QStringList& aircraftList, int position, TextLanguage language) {
    const QString name = aircraftList.value(position);
    // Only "None" and "Random" are translated. QStringList::value gives an empty name for a
    // position past the list's end or a negative one.
    return position >= NoneAircraft && language == TextLanguage::Shown ? shownName(name) : name;
}
