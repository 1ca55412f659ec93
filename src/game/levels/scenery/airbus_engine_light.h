/*
 * Swings a point light's intensity between 1.5 and 4 for good. Each fade starts the opposite one
 * when it completes, so a full cycle takes twice `time`: one second at the default of 0.5.
 */
#pragma once

#include "engine/graphics/lighting/point_light.h"

namespace dustup {

/// The throbbing glow of an engine.
class AirbusEngineLight : public Component {
public:
    Ref<PointLight> pointLight;
    float time = 0.5f;  ///< Seconds from dim to bright.

    void UpIntensity() {
        Fade(kDim, kBright).OnComplete([this] { DownIntensity(); });
    }
    void DownIntensity() {
        Fade(kBright, kDim).OnComplete([this] { UpIntensity(); });
    }

    void OnStart() override { UpIntensity(); }

private:
    static constexpr float kDim = 1.5f;
    static constexpr float kBright = 4;

    Tween& Fade(float from, float to) {
        return StartTween(time).Value(from, to, [this](float value) { pointLight->intensity = value; });
    }
};

}  // namespace dustup
