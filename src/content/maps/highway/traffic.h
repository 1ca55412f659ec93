#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

inline constexpr float kLaneWidth = 3.8f;
inline constexpr int kLanesEachWay = 3;

/// Cars that race along z on either side of an island `islandWidth` wide: away from the camera on the right,
/// and towards it on the left. They come and go in a tunnel whose mouth is at z = `tunnel`.
void AddTraffic(Scene& scene, float islandWidth, float tunnel);

}  // namespace dustup
