#pragma once

namespace dustup {

class Scene;

/// The track, the viaduct and the valley below it, all streaming by. The track carries off what falls on it.
void AddValleyLine(Scene& scene, float speed);

}  // namespace dustup
