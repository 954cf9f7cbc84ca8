// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one application object of a test program.
namespace testsupport {

// Creates a QApplication when the test program has no application object yet, and keeps it
// until the program ends; an application object made elsewhere (a test's own main) is left as
// it is. Widgets, fonts, pictures, Qt SQL's drivers and file watchers all need one. Without a
// platform named in QT_QPA_PLATFORM the application runs offscreen.
void ensureApplication();

// Points the settings of this test program and of every program it starts (XDG_CONFIG_HOME) at
// an empty temporary folder of its own, so that no test reads or writes the user's settings.
// ensureApplication() and runProgram() call it; calling it again does nothing.
void isolateSettings();

} // namespace testsupport
