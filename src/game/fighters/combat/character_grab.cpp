#include "game/fighters/combat/character_grab.h"

#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/core/physics_layer.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/combat/hand_physics.h"
#include "game/fighters/combat/joints_break_events.h"
#include "game/fighters/combat/monster_prop.h"
#include "game/fighters/locomotion/character_half_controls.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/effects/drawn_slide.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

// Measured from the wrist along the fingers, and from the handle's root to its bar.
constexpr Vec3 kBodyGrip{-0.65f, 0, 0};
constexpr Vec3 kPropGrip{-0.5f, 0, 0};
constexpr Vec3 kHandleBar{0, 1.07086f, 0};

constexpr float jointLimitSetupDelay = 1;
constexpr float jointBreakLimit = 50000;
constexpr float kHalfBodyBreakForce = 40000;

GameObject& WristOf(const RigidBody& fist) { return fist.Owner().Child(0); }

GameObject& HandleOf(const RigidBody& body) {
    const GrabHandleFinder* marker = body.Owner().GetInChildren<GrabHandleFinder>();
    return marker ? marker->Owner() : body.Owner();
}

/// How far a load must move for the two ends of its joint to meet.
Vec3 GapOf(const ConfigurableJoint& joint, const RigidBody& fist) {
    return WristOf(fist).WorldTransform().ToWorld(*joint.connectedAnchor) -
           joint.Owner().WorldTransform().ToWorld(joint.anchor);
}

}  // namespace

void CharacterGrab::OnCreate() {
    myBrain = Get<Brain>();
    rightHand = myBrain->FighterRoot().GetInChildren<RightHandFinder>()->Get<RigidBody>();
    leftHand = myBrain->FighterRoot().GetInChildren<LeftHandFinder>()->Get<RigidBody>();
}

void CharacterGrab::LiftUp(Grabbable Type, RigidBody& handle, Brain* enemyBrain) {
    Untie();
    myBrain->CharacterTriggers->ResetTimer();

    if (Type == Grabbable::Character) TieFighter(handle, *enemyBrain);
    if (Type == Grabbable::Light) TieProp(handle);
    if (Type == Grabbable::HalfChar) TieHalfBody(handle);
}

void CharacterGrab::TieFighter(RigidBody& handle, Brain& enemy) {
    OtherBrain = enemy;
    enemy.SetJointed(true);
    enemy.liftedByThis = myBrain;
    enemy.myKiller = myBrain;
    if (enemy.IsPlayer()) FollowCamera::Instance().ChangeFollowTarget(*myBrain);

    myBrain->massControl->SetHeavyRightHand();
    Tie(HandleOf(handle), kHandleBar, *rightHand, kBodyGrip, [carrier = myBrain] { carrier->Throw(); });
    const Vec3 lay = enemy.FighterRoot().Position();
    const Vec3 gap = GapOf(*joint, *rightHand);
    enemy.FighterRoot().Translate(kUp * gap.y);
    const float depthInFloor = Position().y - enemy.MuscleRig->Bottom();
    if (depthInFloor > 0) enemy.FighterRoot().Translate(kUp * depthInFloor);
    // Towards the fist it comes no further than a wall lets it: a body put into a fence would be pushed out
    // on the far side, where nobody could get at it again. The joint draws it the rest of the way.
    const Vec3 way = Normalized(Flat(gap));
    const LayerMask walls = LayerMask::Of(PhysicsLayer::Instance().Ground);
    enemy.FighterRoot().Translate(way * enemy.MuscleRig->Clearance(way, Length(Flat(gap)), walls));
    enemy.FighterRoot().Require<DrawnSlide>().CatchUpWith(enemy.FighterRoot().Position() - lay);
    enemy.massControl->StopVelocity();
    StartRoutine(MakeJointBreakable(joint));
}

/// The jolt of the lift itself must not break it.
Routine CharacterGrab::MakeJointBreakable(Ref<ConfigurableJoint> fighterJoint) {
    co_await Seconds(jointLimitSetupDelay);
    if (fighterJoint) fighterJoint->breakForce = jointBreakLimit;
}

void CharacterGrab::TieProp(RigidBody& body) {
    MonsterProp& prop = body.Require<MonsterProp>();
    lightObject = prop;
    prop.MyBrain = myBrain;
    prop.character = this;
    prop.SetCanHit(true);

    body.Owner().SetLayer(PhysicsLayer::Instance().GrabbedObject);
    body.SetKinematic(false);

    myBrain->massControl->SetHeavyLeftHand();
    Tie(body.Owner(), prop.weaponAnhcor, *leftHand, kPropGrip, [this] { LetGo(); });
    body.Owner().Translate(GapOf(*joint, *leftHand));
    prop.GetPickedUp();
}

void CharacterGrab::TieHalfBody(RigidBody& handle) {
    halfChar = CharacterHalfControls::Of(handle.Owner());
    halfChar->SetUnpin();
    handle.SetKinematic(false);

    myBrain->massControl->SetHeavyRightHand();
    Tie(HandleOf(handle), kHandleBar, *rightHand, kBodyGrip, [this] { LetGo(); });
    joint->angularMotion = ConfigurableJoint::kLocked;
    joint->breakForce = kHalfBodyBreakForce;
}

/// A ball joint, unbreakable to begin with. What it ties does not collide with the fist.
void CharacterGrab::Tie(GameObject& load, Vec3 loadAnchor, RigidBody& fist, Vec3 fistAnchor,
                        std::function<void()> onBreak) {
    joint = load.Add<ConfigurableJoint>();
    joint->ConnectTo(WristOf(fist));
    joint->anchor = loadAnchor;
    joint->connectedAnchor = fistAnchor;

    breakEvents = load.GetOrAdd<JointsBreakEvents>();
    breakEvents->JointBreakEvent = std::move(onBreak);
}

void CharacterGrab::Untie() {
    if (breakEvents) breakEvents->JointBreakEvent = nullptr;
    if (joint) {
        joint->SetEnabled(false);
        joint->Destroy();
    }
    breakEvents = nullptr;
    joint = nullptr;
}

void CharacterGrab::LetGo() {
    Untie();
    myBrain->CharacterTriggers->otherBrain = nullptr;

    if (Brain* enemy = std::exchange(OtherBrain, nullptr)) ReleaseFighter(*enemy);
    if (MonsterProp* prop = std::exchange(lightObject, nullptr)) {
        prop->Owner().SetLayer(PhysicsLayer::Instance().Prop);
        prop->SetCanHit(false);
    }
    if (CharacterHalfControls* half = std::exchange(halfChar, nullptr)) half->OnBeingThrown();

    myBrain->massControl->SetNormalRightHand();
    myBrain->massControl->SetNormalLeftHand();
    if (myBrain->Hitting()) myBrain->GoIntoAttackState();
}

void CharacterGrab::ReleaseFighter(Brain& enemy) {
    // A hazard may have taken the body out of the carrier's hand. Then there is no flight to show.
    if (enemy.Owner().IsActive()) {
        if (myBrain->IsPlayer() || enemy.IsPlayer()) {
            const SkinnedMeshRenderer* skin = enemy.Owner().GetInChildren<SkinnedMeshRenderer>();
            FollowCamera::Instance().SwitchToFallOffEventCamera(skin ? skin->Owner() : enemy.Owner());
        }
        SoundManager::instance->PlayCharThrow(enemy.Position());
    }
    enemy.liftedByThis = nullptr;
    enemy.OnBeingThrown();
}

}  // namespace dustup
