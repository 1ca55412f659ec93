#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"

namespace dustup {

/// Where positional sounds are heard from; of several, the newest hears. Its ears stay square to the world,
/// as the cameras do, so a sound on the left of the screen is on the left however its object turns.
class AudioListener : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    void OnEnable() override { AudioSystem::Get().AddListener(*this); }
    void OnDisable() override { AudioSystem::Get().RemoveListener(*this); }
};

}  // namespace dustup
