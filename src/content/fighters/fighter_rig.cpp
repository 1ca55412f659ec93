/*
 * Builds the physical fighter: one rigid body and capsule for each bone in use, an upright
 * controller, and the animator that the ragdoll follows. `MuscleOrder` picks the bones and
 * `AddMuscle` makes each one from the shared bind pose and the table of body parts.
 * `BuildFighterRig` hands the muscles to the rig, ties the puppet to rig and controller, and
 * returns references for the prefabs to build on. Other code finds these objects by child index,
 * so the order in which they are created is part of the contract.
 */
#include "content/fighters/fighter_rig.h"

#include "content/fighters/motion/body_clips.h"
#include "content/fighters/motion/fighter_animations.h"
#include "content/fighters/motion/poser.h"
#include "content/layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_collisions.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"

namespace dustup {
namespace {

constexpr float kControllerRadius = 0.8f;
constexpr float kControllerMass = 50;
constexpr float kHalfBodyHeight = 3.2f;
constexpr float kInertiaFactor = 2;

/// From the handle's origin to its bar.
constexpr float kHandleLength = 1.07086f;

/// A body part. Limbs are written for the right side.
struct BodyPart {
    // Also decides what is built: `Leg` parts are left out of a half body, and `Hand` parts get a
    // wrist.
    MuscleRole role;
    float mass;  ///< Before `MassControl` scales it.
    float pinWeight;
    float stretch;  ///< How much longer than a ball its capsule is.
    Axis axis;
    // In degrees about each axis. Equal limits, such as zero and zero, leave no play on that axis.
    Vec3 minAngles, maxAngles;
};

constexpr BodyPart kPelvis{MuscleRole::Hips, 40, 1, 0.2f, Axis::X, kZero, kZero};
constexpr BodyPart kSpine{MuscleRole::Chest, 28, 0.33f, 0.2f, Axis::X, {-14, -52, -20}, {34, 52, 20}};
constexpr BodyPart kHead{MuscleRole::Head, 12, 0, 0.2f, Axis::X, {-32, -46, -18}, {16, 46, 18}};
constexpr BodyPart kThigh{MuscleRole::Leg, 16, 1, 0.2f, Axis::Y, {-86, -29, -12}, {46, 29, 46}};
// A knee: it bends from 0 to 115 degrees about x and is locked about y and z.
constexpr BodyPart kCalf{MuscleRole::Leg, 12, 1, 0.2f, Axis::Y, kZero, {115, 0, 0}};
constexpr BodyPart kFoot{MuscleRole::Leg, 10, 1, 0.44f, Axis::Z, {-45, 0, -14}, {40, 0, 14}};
constexpr BodyPart kUpperArm{MuscleRole::Arm, 12, 0, 0.3f, Axis::X, {-86, -109, -57}, {86, 63, 57}};
constexpr BodyPart kForearm{MuscleRole::Arm, 10, 0, 0.3f, Axis::X, {0, -126, 0}, kZero};
constexpr BodyPart kFist{MuscleRole::Hand, 10, 0, 0, Axis::X, {0, -23, -23}, {0, 23, 23}};

/// By `Bone`.
constexpr std::array<BodyPart, kBoneCount> kBodyParts{kPelvis, kThigh, kCalf,     kFoot,     kThigh,
                                                      kCalf,   kFoot,  kSpine,    kUpperArm, kForearm,
                                                      kFist,   kHead,  kUpperArm, kForearm,  kFist};

// Bones come in enum order, parents first. A half body loses its six leg bones and keeps nine.
std::vector<Bone> MuscleOrder(Physique physique) {
    std::vector<Bone> order;
    for (int i = 0; i < kBoneCount; ++i) {
        if (physique != Physique::Half || kBodyParts[i].role != MuscleRole::Leg) order.push_back(Bone{i});
    }
    // Enum indices work as list positions only because no bone was left out for this physique. The
    // swap keeps parents ahead of children, as spine and left forearm both come before the two
    // places.
    if (physique == Physique::Female) std::swap(order[IndexOf(Bone::LeftFist)], order[IndexOf(Bone::Head)]);
    return order;
}

Muscle AddMuscle(GameObject& muscles, Bone bone) {
    const BoneBind& bind = BindOf(bone);
    const BodyPart& part = kBodyParts[IndexOf(bone)];
    // Bones on the midline have x = 0 and count as not left, so their limits are used as written.
    const bool left = bind.center.x < 0;

    GameObject& object = muscles.CreateChild(std::string(bind.name), bind.center);
    object.SetLayer(kBodyPartLayer);
    RigidBody& body = object.Add<RigidBody>(part.mass);
    body.SetIsotropicInertia(kInertiaFactor);
    if (part.role == MuscleRole::Hand) {
        // In the T pose the left fingers point along -x and the right ones along +x. Half a turn
        // on the right makes the wrist's -x run along the fingers on both sides.
        object.CreateChild("Wrist", bind.joint - bind.center, left ? kNoRotation : AngleAxis(180, kUp));
    }

    const Vec3 low = part.minAngles;
    const Vec3 high = part.maxAngles;
    return {
        .bone = IndexOf(bone),
        .role = part.role,
        .body = body,
        .collider =
            object.Add<CapsuleCollider>(bind.radius, 2 * bind.radius + part.stretch, kZero, part.axis),
        .minAngles = left ? Vec3(low.x, -high.y, -high.z) : low,
        .maxAngles = left ? Vec3(high.x, -low.y, -low.z) : high,
        .pinWeight = part.pinWeight,
    };
}

CapsuleCollider& AddController(GameObject& character, float height) {
    character.SetLayer(kCharacterLayer);
    // Keeps the controller upright when it is pushed.
    character.Add<RigidBody>(kControllerMass).freezeRotation = true;
    // Raised by half its height, so that its lower end rests at the origin, on the soles.
    return character.Add<CapsuleCollider>(kControllerRadius, height, kUp * (height / 2));
}

}  // namespace

FighterRig BuildFighterRig(GameObject& top, Physique physique) {
    const bool half = physique == Physique::Half;
    // These three must stay children 0, 1 and 2, in this order.
    RagdollPuppet& puppet = top.CreateChild("Puppet").Add<RagdollPuppet>();
    RagdollRig& rig = top.CreateChild("Muscles").Add<RagdollRig>();
    // `MassControl` knows the controller by this name, and leaves its mass alone.
    GameObject& character = top.CreateChild("Player---");

    // Starts out null, and the legs of a half body stay so.
    std::array<GameObject*, kBoneCount> bones{};
    std::vector<Muscle> muscles;
    for (const Bone bone : MuscleOrder(physique)) {
        muscles.push_back(AddMuscle(rig.Owner(), bone));
        // Points at the game object, not into the vector, so it survives the vector's growth.
        bones[IndexOf(bone)] = &muscles.back().body->Owner();
    }
    // The origin sits at z = -1.3 + 1.07 = -0.23 behind the pelvis's centre. The turn makes +y
    // point backwards, so the bar lies 1.07 along it.
    GameObject& handle = bones[IndexOf(Bone::Pelvis)]->CreateChild(
        "Handle", kHandleBar + kForward * kHandleLength, AngleAxis(-90, kRight));

    Animator& animator = character.Add<Animator>();
    animator.SetController(half ? HalfBodyAnimations() : FighterAnimations());
    rig.limpPose = KnockedOutPose();
    // The muscles are moved away here, so `bones` had to be filled before.
    rig.Assemble(FighterSkeleton(), std::move(muscles), animator);

    puppet.rig = rig;
    puppet.controller = AddController(character, half ? kHalfBodyHeight : kFighterHeight);
    // Body parts and characters are left out, so a fighter cannot take its own limbs for ground.
    puppet.groundMask = LayerMask::Of(kDefaultLayer, kGroundLayer);
    // Reads the controller through the puppet, so it must follow the assignment above.
    rig.Owner().Add<RagdollCollisions>(rig, *puppet.controller);
    return {character, puppet, rig, handle, bones};
}

}  // namespace dustup
