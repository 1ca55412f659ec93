#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

/// The player's flag and name, with the editor that opens out of them. It must lie over the rest of the
/// screen.
GameObject& AddNameEditor(kit::Under column);

}  // namespace dustup
