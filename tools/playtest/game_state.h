#pragma once

#include "playtest/json.h"

namespace dustup {

/// What a person would see now: the scene, the buttons and where a finger meets them, the texts and the
/// fighters.
JsonObject DescribeGameState();

}  // namespace dustup
