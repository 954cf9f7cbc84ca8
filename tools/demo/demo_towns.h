// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace demo {

// Towns and the kinds of target each holds: R marshalling yards, D docks, B bridge,
// F factory, P power station, W radar station, V flying-bomb site, U fuel depot, K barracks.
struct Town {
    const char* name; // UTF-8
    double lon;
    double lat;
    const char* kinds;
};

// The towns of the demo geography, in the order their targets are numbered.
[[nodiscard]] std::span<const Town> towns();

} // namespace demo
