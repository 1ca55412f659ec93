#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

class UIStartMenu;

/// The gear, and what drops down from it: sound, vibration and the new game plus.
void AddSettingsMenu(kit::Under column, UIStartMenu& menu);

}  // namespace dustup
