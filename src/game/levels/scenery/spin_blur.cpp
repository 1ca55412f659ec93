/*
 * Turns the spinner's speed, whatever its sign, into the veil's opacity: by default 600 degrees a
 * second gives 0.5.
 */
#include "game/levels/scenery/spin_blur.h"

#include "engine/graphics/drawables/mesh_renderer.h"
#include "game/levels/scenery/object_rotator.h"

namespace dustup {

void SpinBlur::Update() {
    const float opacity = InverseLerp(clearSpeed, fullSpeed, std::abs(spinner->speed));
    veil->block.SetColor("_Color", kWhite.WithAlpha(opacity));
    veil->SetEnabled(opacity > 0);
}

}  // namespace dustup
