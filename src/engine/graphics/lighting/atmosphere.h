#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dustup {

/// The light, sky and fog of a place. The defaults are a bright morning.
struct Sky {
    Vec3 sun{-0.55f, 1, -0.5f};  ///< Towards the sun.
    Vec3 sunlit{1.03f, 1, 0.96f};
    Vec3 halfLit{0.92f, 0.85f, 0.91f};
    Vec3 shade{0.68f, 0.61f, 0.85f};  ///< Never grey.

    /// The gradient, from the top of the screen down. Fog has the colours of the lower two.
    Color zenith = Hex(0x4AADFF);
    Color lowSky = Hex(0xADE8FF);
    Color horizon = Hex(0xFFE8ED);
    Color depths = Hex(0xBDB8FA);
    float horizonHeight = 0.8f;  ///< As a share of the screen's height.
    float rays = 0;              ///< Strength of a turning sunburst, for menus.

    Vec2 fogDistances{15, 175};  ///< From the eye: where the backdrop starts to fade, and where it is gone.
    Vec2 fogDepths{16, 46};      ///< Below y = 0: where a ground mist begins, and where it is thickest.
};

/// Gives its scene a sky and shadows.
class Atmosphere : public Component {
public:
    Sky sky;
    float shadowRadius = 22;  ///< Shadows are cast this far round the focus; less is sharper.
    /// Unset, it follows the camera's gaze over the floor at y = 0.
    std::optional<Vec3> shadowFocus;

    /// The camera's pitch at which the sky is as described. When it tilts, the sky then slides as a real one
    /// would.
    std::optional<float> restingPitch;

    explicit Atmosphere(const Sky& look = {}) : sky(look) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dustup
