#include "content/scenes/closed_scene.h"

namespace dustup {

void BuildClosedScene(Scene& scene) { scene.Create("Closed"); }

}  // namespace dustup
