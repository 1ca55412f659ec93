#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/fighters/combat/grabbable_object.h"

namespace dustup {

class Brain;
class CharacterHalfControls;
class ConfigurableJoint;
class JointsBreakEvents;
class MonsterProp;
class RigidBody;

/// A fighter's hands: it ties a body to the right fist or a prop to the left, and unties it again. There is
/// no throwing force. What is let go of flies on with the momentum that the carrier's moves gave it.
class CharacterGrab : public Component {
public:
    Ref<Brain> myBrain;
    Ref<RigidBody> rightHand;
    Ref<RigidBody> leftHand;

    // What it holds: at most one of these.
    Ref<Brain> OtherBrain;
    Ref<MonsterProp> lightObject;
    Ref<CharacterHalfControls> halfChar;

    void LiftUp(Grabbable Type, RigidBody& handle, Brain* enemyBrain);
    void LetGo();

    void OnCreate() override;

private:
    void TieFighter(RigidBody& handle, Brain& enemy);
    void TieProp(RigidBody& body);
    void TieHalfBody(RigidBody& handle);
    void Tie(GameObject& load, Vec3 loadAnchor, RigidBody& fist, Vec3 fistAnchor,
             std::function<void()> onBreak);
    void Untie();
    Routine MakeJointBreakable(Ref<ConfigurableJoint> fighterJoint);

    void ReleaseFighter(Brain& enemy);

    Ref<ConfigurableJoint> joint;
    Ref<JointsBreakEvents> breakEvents;
};

}  // namespace dustup
