#pragma once

namespace dustup {

class Scene;

/// A straight road through canyon country, streaming by. It carries off what falls on it.
void AddDesertRoad(Scene& scene, float speed);

}  // namespace dustup
