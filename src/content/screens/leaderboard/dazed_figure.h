#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

/// The player's own fighter on a podium, who keels over and picks itself up again. It is a real ragdoll in
/// the 3D scene, made when `parent` is first shown, and appears with its feet in the middle of `place`, which
/// the podium fills. Nothing opaque may lie behind that.
void AddDazedFigure(kit::Under parent, const Place& place);

}  // namespace dustup
