#pragma once

namespace dustup {

class Scene;

/// The controller of the rewarded videos, with the card that stands in for a video. For the boot scene.
void AddVideoPlayer(Scene& scene);

}  // namespace dustup
