#pragma once

#include "engine/scene/component.h"

namespace dustup {

class ParticleEffect;

/// A fighter's flames. They are the effect on its own object and rise from the body found under its parent;
/// the sparks are the effect on its first child.
class BurnVfxSetup : public Component {
public:
    void PlayFireBurningVfx();

    void OnCreate() override;
    void OnStart() override { PutOut(); }

private:
    void PutOut();

    Ref<ParticleEffect> flames;
    Ref<ParticleEffect> sparks;
};

}  // namespace dustup
