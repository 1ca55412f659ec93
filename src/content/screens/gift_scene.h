#pragma once

namespace dustup {

class Scene;

/// Nine gift boxes, for the player who holds three keys.
void BuildGiftScene(Scene& scene);

}  // namespace dustup
