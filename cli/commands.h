// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

// The subcommands, each in its own file.
int runShow(Invocation& call);     // show_command.cpp
int runCheck(Invocation& call);    // show_command.cpp
int runMake(Invocation& call);     // make_command.cpp
int runTargets(Invocation& call);  // targets_command.cpp
int runLogbook(Invocation& call);  // logbook_command.cpp
int runAircraft(Invocation& call); // aircraft_command.cpp
int runBrief(Invocation& call);    // brief_command.cpp
