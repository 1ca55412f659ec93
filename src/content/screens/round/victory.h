#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

class UIManager;

/// What greets a win while the key flies home: a ribbon, confetti, and a player who jumps for joy.
void AddVictory(kit::Under column, UIManager& manager);

}  // namespace dustup
