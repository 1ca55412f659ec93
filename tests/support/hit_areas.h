#pragma once

#include <string>
#include <vector>

namespace dustup {

/// What is wrong with the areas that the buttons on the screen give for where a tap presses them, one line
/// each: a spot just inside a corner or in the middle of one where a finger meets something else, or two
/// that overlap. A finger is only set down in thought, so nothing is pressed.
std::vector<std::string> HitAreaFaults();

}  // namespace dustup
