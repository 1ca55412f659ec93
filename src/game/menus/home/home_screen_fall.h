#pragma once

#include "engine/scene/component.h"

namespace dustup {

class ParticleEffect;
class RagdollRig;

/// A figure that lies knocked out, comes round and straightens up. It waits in game time.
class HomeScreenFall : public Component {
public:
    Ref<RagdollRig> master;
    Ref<ParticleEffect> stunVfx;
    Ref<GameObject> p;  ///< What is set upright and brought to the origin.

    void OnCreate() override;
    void OnStart() override;

    /// For the puppet's get-up event.
    void OnGetup() { StartRoutine(Straighten()); }

private:
    void GetUp();
    Routine Straighten();
};

}  // namespace dustup
