/*
 * Scrolls a texture by an offset taken from the clock rather than added up frame by frame.
 */
#include "game/levels/scenery/background_roller.h"

#include "engine/graphics/drawables/mesh_renderer.h"

namespace dustup {

float ScrolledSoFar(float repeatsASecond) {
    const double repeats = Time::Now() * repeatsASecond;
    // 12.25 repeats give 0.25; `floor` makes negative speeds wrap as well, so -0.25 gives 0.75.
    return static_cast<float>(repeats - std::floor(repeats));
}

void BackgroundRoller::Update() {
    Require<MeshRenderer>().block.SetTextureOffset("_MainTex", Vec2(ScrolledSoFar(scrollSpeed)));
}

}  // namespace dustup
