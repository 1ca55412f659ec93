#pragma once

#include "engine/scene/component.h"
#include "game/presentation/sound/sound_source.h"

namespace dustup {

/// A set piece that makes a sound of its own.
class SoundingPiece : public Component, public ISoundSource {
public:
    void SubscribeToSoundManager() override;
    void OnCreate() override { SubscribeToSoundManager(); }
};

}  // namespace dustup
