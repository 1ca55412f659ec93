#pragma once

namespace dustup {

class Scene;

/// Where the room's furniture is bought for goin.
void BuildDecorationStore(Scene& scene);

}  // namespace dustup
