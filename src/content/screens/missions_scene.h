#pragma once

namespace dustup {

class Scene;

/// The list of daily, weekly and secret missions.
void BuildMissionsScene(Scene& scene);

}  // namespace dustup
