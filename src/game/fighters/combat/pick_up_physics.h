#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Brain;
class CharacterTriggers;

/// The grab sensor: it has its fighter pick up whatever lies within reach.
class PickUpPhysics : public Component {
public:
    LayerMask PickUpMask;
    bool disabledCapsule = false;  ///< Also looks at trigger colliders.

    void ChangeColliderData() { disabledCapsule = true; }

    void OnCreate() override;
    void Update() override;

private:
    bool IsReadyToGrab() const;

    /// False if that fighter cannot be taken, which ends the frame's search.
    bool TryToLift(Brain& victim);

    Ref<CharacterTriggers> MyTriggers;
};

}  // namespace dustup
