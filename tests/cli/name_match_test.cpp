// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "name_match.h"

#include <gtest/gtest.h>

namespace {

// The cases expect an exact, case-insensitive match to win first: "spitfire i" picks index 0 even
// though "Spitfire IX" also contains it. Next comes a single name containing the text. Otherwise
// the result is index -1 with `near` listing candidates. "Calais" appears at 4 and 5, so even an
// exact match is ambiguous. "Bf 11OC" has the letter O where a zero belongs and gets 3, 2, 8 (Bf
// 110C, Bf 109E, Random) in that order. An empty text is not treated as contained in every name:
// it is expected to be unambiguous, with near 7, 4, 5.
TEST(MatchName, ExactThenUniquePartThenClosest) {
    const QStringList names = {"Spitfire I", "Spitfire IX", "Bf 109E", "Bf 110C", "Calais",
                               "Calais",     "Hurricane",   "None",    "Random"};
    const struct {
        const char* wanted;
        int index;
        std::vector<int> near;
        bool ambiguous;
    } cases[] = {
        {"spitfire i", 0, {}, false},      // exact, case not counted, beats the longer name
        {"HURRI", 6, {}, false},           // the only name holding it
        {"none", 7, {}, false},            // the list's own entries too
        {"Spitfire", -1, {0, 1}, true},    // two names hold it
        {"calais", -1, {4, 5}, true},      // two exact matches: the index must decide
        {"Bf 11OC", -1, {3, 2, 8}, false}, // a typo: the closest names, nearest first
        {"", -1, {7, 4, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        const NameMatch match = matchName(QString::fromUtf8(c.wanted), names);
        EXPECT_EQ(match.index, c.index);
        EXPECT_EQ(match.ambiguous, c.ambiguous);
        // `near` is checked only when no index was chosen.
        if (c.index < 0) {
            EXPECT_EQ(match.near, c.near);
        }
    }
}

// Accents are folded before comparing, so "koln" finds both Köln names, and "mohne" finds only
// "Möhne Dam" because "Kolberg" does not contain it.
TEST(MatchName, AccentsDoNotCount) {
    const QStringList names = {"Köln Rail Yards", "Köln-Wahn Airfield", "Möhne Dam", "Kolberg"};
    const struct {
        const char* wanted;
        int index;
        std::vector<int> near;
    } cases[] = {
        {"koln", -1, {0, 1}},           // both Köln names, not "Möhne Dam"
        {"KOLN RAIL YARDS", 0, {}},     // exact once folded
        {"mohne", 2, {}},               // the only name holding it
        {"Köln-Wahn", 1, {}},           // typed with the accent
        {"Kolnwahn Airfield", -1, {1}}, // a typo: the Köln airfield is the closest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        const NameMatch match = matchName(QString::fromUtf8(c.wanted), names);
        EXPECT_EQ(match.index, c.index);
        if (c.index < 0) {
            // Only the first c.near.size() entries of `near` are compared, so the match may list
            // further, more distant names. The cast to long keeps the iterator arithmetic signed.
            ASSERT_GE(match.near.size(), c.near.size());
            EXPECT_EQ(std::vector<int>(match.near.begin(),
                                       match.near.begin() + static_cast<long>(c.near.size())),
                      c.near);
        }
    }
}

// Here `true` goes with an ambiguous match and produces the "is ambiguous" form, which lists each
// candidate with its index in parentheses. `false` produces "Unknown … the closest:" followed by
// the nearest names.
TEST(MatchName, MessagesListTheCandidates) {
    const QStringList names = {"Calais", "Calais", "Dover"};
    const QString ambiguous =
        noMatchMessage("target", "calais", matchName("calais", names), names, true);
    EXPECT_EQ(ambiguous, QStringLiteral("The target \"calais\" is ambiguous: \"Calais\" (0), "
                                        "\"Calais\" (1)."));
    const QString unknown =
        noMatchMessage("option", "Dovr", matchName("Dovr", names), names, false);
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("Unknown option \"Dovr\"; the closest: "
                                                  "\"Dover\"")))
        << unknown.toStdString();
}

// A game without targets: the message says the list is empty, not "(0--1)".
TEST(MatchName, AnEmptyListIsSaidInWords) {
    // With an empty list, an index ("0"), an index out of range ("3") and a name all give -1. The
    // error ends in words instead of showing a range.
    for (const char* value : {"0", "3", "Calais"}) {
        SCOPED_TRACE(value);
        QString error;
        EXPECT_EQ(listPosition(QString::fromLatin1(value), {}, QStringLiteral("target"), error),
                  -1);
        EXPECT_TRUE(error.endsWith(QStringLiteral("the list is empty."))) << error.toStdString();
    }
}

// Global options given before the command go after it, where the command reads them.
TEST(CommandFirst, GlobalOptionsMoveAfterTheCommand) {
    // Only what comes before the first command word is moved, and the program name stays first.
    // Both "--game /g" and "--game=/g" are moved whole. With no command, as in the last two cases,
    // including a bare "--game" with no value, the list is unchanged.
    const struct {
        QStringList given;
        QStringList expected;
    } cases[] = {
        {{"p", "--game", "/g", "aircraft"}, {"p", "aircraft", "--game", "/g"}},
        {{"p", "--game=/g", "show", "a.msn"}, {"p", "show", "--game=/g", "a.msn"}},
        {{"p", "show", "--game", "/g", "a.msn"}, {"p", "show", "--game", "/g", "a.msn"}},
        {{"p", "--game", "/g"}, {"p", "--game", "/g"}},
        {{"p", "--game"}, {"p", "--game"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandFirst(c.given), c.expected) << c.given.join(' ').toStdString();
}

TEST(LaunchMode, WindowFileOrCommandLine) {
    using Kind = LaunchMode::Kind;
    const struct {
        QStringList arguments;
        Kind kind;
        QString file = {};
        QString game = {};
    } cases[] = {
        {{"sortie-maker"}, Kind::Window},
        {{"sortie-maker", "Raid.msn"}, Kind::WindowWithFile, "Raid.msn"},
        {{"sortie-maker", "dir/RAID.MSN"}, Kind::WindowWithFile, "dir/RAID.MSN"},
        {{"sortie-maker", "--game", "/g"}, Kind::Window, {}, "/g"},
        {{"sortie-maker", "--game=/my game", "Raid.msn"},
         Kind::WindowWithFile,
         "Raid.msn",
         "/my game"},
        {{"sortie-maker", "show"}, Kind::CommandLine},
        {{"sortie-maker", "show", "Raid.msn"}, Kind::CommandLine},
        {{"sortie-maker", "--game", "/g", "show"}, Kind::CommandLine},
        {{"sortie-maker", "--game"}, Kind::CommandLine},
        {{"sortie-maker", "--help"}, Kind::CommandLine},
        {{"sortie-maker", "-v"}, Kind::CommandLine},
        {{"sortie-maker", "a.msn", "b.msn"}, Kind::CommandLine},
        {{"sortie-maker", "no-such-command"}, Kind::CommandLine},
    };
    for (const auto& c : cases) {
        const LaunchMode mode = launchMode(c.arguments);
        EXPECT_EQ(mode.kind, c.kind) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(mode.file, c.file) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(mode.gameFolder, c.game) << c.arguments.join(' ').toStdString();
    }
}

} // namespace
