#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace dustup {

/// Pulses its object, in game time, while it is enabled.
class KeyVfx : public Component {
public:
    Vec3 scale = kOne;
    float speed = 0.5f;  ///< Seconds each way.
    Ease scaleEase = Ease::InOutSine;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pulse(bool outwards);

    std::optional<Vec3> defaultScale;
    Ref<Tween> pulse;
};

}  // namespace dustup
