#pragma once

#include "engine/scene/scene.h"

namespace dustup {

/// All that comes between two rounds, and the leaderboard that the home screen opens.
void BuildLeaderboardScene(Scene& scene);

}  // namespace dustup
