#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/layout/rect_transform.h"

namespace dustup {

/// What a menu shows of the 3D scene: an upright rectangle, seen a little from above.
struct Framing {
    Vec3 center;
    Vec2 size;
    float pitch = 10;
    float yaw = 0;  ///< At 0 it is seen from -z.
};

/// The scene's camera and listener. Whatever the screen's shape, it shows `framing` as large as fits into
/// `window`, a rectangle on a canvas. The backdrop belongs on a canvas of `kit::kBehindSceneOrder`.
GameObject& AddFramingCamera(Scene& scene, RectTransform& window, const Framing& framing);

}  // namespace dustup
