// SPDX-License-Identifier: GPL-3.0-or-later
// The main of test programs that run every test inside the application object (fonts, image
// plugins and the demo game's pictures need one), instead of GoogleTest's own main.
#include "support/application.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    testsupport::ensureApplication();
    return RUN_ALL_TESTS();
}
