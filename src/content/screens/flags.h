#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

/// The size of every flag's sprite.
inline constexpr Vec2 kFlagSize{80, 56};

/// Fills the resource folder "_Flags". The last flag is the game's own.
void InstallFlags();

/// An outlined flag, at first the game's own.
Panel& AddFlag(kit::Under parent, const Place& place);

}  // namespace dustup
