#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/start_order.h"

namespace dustup {

class AiBrain;
class RigidBody;

/// The physical tuning of a whole fighter, on its root: light while its hands are empty so that it can be
/// thrown, heavy while it carries so that it can throw.
class MassControl : public Component {
public:
    static constexpr int kStartOrder = start_order::kFighters;
    static constexpr float maxVelocityMagnitude = 30;

    Prefab offScreenIndicator;  ///< The HUD's pointer at a bot.
    Ref<GameObject> uiCanvas;   ///< Where that goes.

    bool heavy = false;

    void SetLight();
    void SetHeavy();

    /// The fist that holds something is heavier still.
    void SetHeavyRightHand();
    void SetHeavyLeftHand();
    void SetNormalRightHand();
    void SetNormalLeftHand();

    /// Stops the body parts; `StopVelocity` stops the controller too.
    void RemoveExtraForces();
    void StopVelocity();

    /// Sends the limp body tumbling off at velocity `dir`.
    void AddUnpinForceToBody(Vec3 dir);
    void AddLightObjectForceToBody(Vec3 dir);

    /// Accelerates the whole fighter. Only an urgent pull moves a bot that stands.
    void AddPullForce(Vec3 dir, float pullForce, bool urgentPull, bool isJumping);

    void OnStart() override;

private:
    struct BodyPart {
        Ref<RigidBody> body;
        float sceneMass;
    };
    struct Profile {
        float factor;  ///< Of the scene's masses.
        float fist;
        float pelvis;
    };

    static constexpr Profile kLight{.factor = 0.25f, .fist = 3.5f, .pelvis = 24};
    static constexpr Profile kHeavy{.factor = 10, .fist = 30.5f, .pelvis = 200};

    void CollectBodies();
    void Apply(const Profile& profile);

    RefList<RigidBody> _myRigidbodies;
    std::vector<BodyPart> _bodyPartsRb;  ///< All but the controller.
    Ref<RigidBody> LeftHand;
    Ref<RigidBody> RightHand;
    Ref<RigidBody> Pelvis;         ///< May be empty.
    Ref<dustup::AiBrain> AiBrain;  ///< Empty on the player.
};

}  // namespace dustup
