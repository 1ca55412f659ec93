#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// The world under an aircraft: `tile`, which is `length` long in z, laid end to end and sliding towards +z
/// for ever. Like `IdleMotion` it is only for show, and goes on behind the home screen.
/// It reaches from 40 behind the parent to at least 150 ahead, where the fog has to have swallowed it.
GameObject& AddFlyby(GameObject& parent, const Model& tile, float length, float height, float speed);

}  // namespace dustup
