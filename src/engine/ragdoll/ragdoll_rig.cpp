/*
 * Drives a set of bodies after an animation, once per physics step. BeforeStep advances the
 * animator and turns its pose into a target for each muscle; ListRows then turns those targets
 * into pins, muscles and joints for the solver, and AfterStep notes the controller's velocity for
 * the next targets. Outside the active mode the bodies are simply placed on their targets. Muscles
 * and drives share their indices, and Assemble must have filled both before anything else runs.
 */
#include "engine/ragdoll/ragdoll_rig.h"

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

constexpr float kStep = Time::kFixedStep;

// Natural frequencies, in radians a second.
constexpr float kLimpMuscle = 4;
constexpr float kRelaxedMuscle = 8;
constexpr float kTenseMuscle = 12;
constexpr float kFullPin = 50;  ///< It falls with the square of the pin weight.
constexpr float kUpright = 18;

/// The legs' own pins hold up the rest.
constexpr float kUprightShare = 0.5f;
constexpr float kScaleTolerance = 0.01f;
constexpr float kFastestBend = 30;
constexpr float kStandingFriction = 0.6f;

/// A tense hand that is pinned at all is pinned fully: on a loose pin it could never strike.
float PinFrequency(const Muscle& muscle, float tension) {
    const bool clenches = muscle.role == MuscleRole::Hand && muscle.pinWeight > 0;
    // A weight of 0.5 gives 50 * 0.25 = 12.5. For a hand at full tension the weight becomes 1 and
    // gives 50, while a hand of weight 0 stays unpinned.
    return kFullPin * Square(clenches ? Lerp(muscle.pinWeight, 1, tension) : muscle.pinWeight);
}

}  // namespace

void RagdollRig::Assemble(Skeleton bones, std::vector<Muscle> parts, Animator& source) {
    skeleton = std::move(bones);
    muscles = std::move(parts);
    animator = source;
    animator->manual = true;

    drives.assign(muscles.size(), {});
    for (int i = 0; i < MuscleCount(); ++i) {
        const int parentBone = skeleton.links.at(muscles[i].bone).parent;
        if (parentBone == Skeleton::kNoParent) rootMuscle = i;
        for (int other = 0; other < MuscleCount(); ++other) {
            // Only the root may keep the parent -1: WidestGap and ListRows use the parent of every
            // other muscle as an index without checking it.
            if (muscles[other].bone == parentBone) drives[i].parent = other;
        }
    }
    SnapToPose();
}

bool RagdollRig::Owns(const RigidBody* body) const {
    return AnyOf(muscles, [&](const Muscle& muscle) { return muscle.body == body; });
}

const Joint* RagdollRig::Tether() const {
    for (const Joint* joint : PhysicsWorld::Get().Joints()) {
        // The rig's body must be the joint's own, and the joint must sit at or under the rig's
        // object. A joint that merely has one of these bodies as its far end is no tether.
        if (!joint->IsDoomed() && joint->Owner().IsAtOrUnder(Owner()) && Owns(joint->Body())) return joint;
    }
    return nullptr;
}

void RagdollRig::SetMode(RigMode newMode) {
    if (std::exchange(mode, newMode) == newMode) return;

    // The bodies are placed before they change hands, so simulation starts from the target pose
    // and not from wherever they were left.
    SnapToPose();
    for (const Muscle& muscle : muscles) {
        muscle.body->SetKinematic(mode != RigMode::Active);
        if (muscle.collider) muscle.collider->SetEnabled(mode != RigMode::Disabled);
    }
}

void RagdollRig::MoveBy(Vec3 offset) {
    animator->Owner().Translate(offset);
    // Drives remember places in the model's own space, so a jump made here adds nothing to the
    // next target velocities.
    for (const Muscle& muscle : muscles) muscle.body->Owner().Translate(offset);
}

void RagdollRig::SnapToPose() {
    RestartTargets();
    UpdateTargets();
    for (int i = 0; i < MuscleCount(); ++i) {
        muscles[i].body->Owner().SetPosition(drives[i].target.position);
        muscles[i].body->Owner().SetRotation(drives[i].target.rotation);
    }
}

Pose RagdollRig::CapturePose() const {
    Skeleton::Placement placement;
    for (const Muscle& muscle : muscles) {
        placement[muscle.bone] =
            animator->Owner().WorldTransform().ToLocal(muscle.body->Owner().WorldTransform());
    }
    return skeleton.PoseOf(placement);
}

float RagdollRig::Lag(int index) const {
    // Worked out from where the model stands now, as the stored world target dates from before the
    // controller's latest move.
    const Vec3 wanted = animator->Owner().WorldTransform().ToWorld(drives.at(index).placeInModel);
    return Distance(muscles[index].body->Position(), wanted);
}

float RagdollRig::WidestGap() const {
    // Carries a joint's point from the skeleton's rest layout along with one body. Parent and
    // child agree on it while the joint holds; if the child alone slides off by 0.1, the gap is
    // 0.1.
    const auto jointAsSeenBy = [this](const Muscle& muscle, Vec3 joint) {
        return muscle.body->Position() +
               muscle.body->Rotation() * (joint - skeleton.links[muscle.bone].center);
    };
    float widest = 0;
    for (int i = 0; i < MuscleCount(); ++i) {
        if (i == rootMuscle) continue;
        const Vec3 joint = skeleton.links[muscles[i].bone].joint;
        widest = std::max(widest, Distance(jointAsSeenBy(muscles[i], joint),
                                           jointAsSeenBy(muscles[drives[i].parent], joint)));
    }
    return widest;
}

float RagdollRig::Bottom() const {
    float bottom = kInfinity;
    for (const Muscle& muscle : muscles) {
        const Vec3 halfSize = muscle.collider ? muscle.collider->WorldShape().halfSize : kZero;
        // The thinnest half stands for the whole body, however it is turned: at height 1 with
        // halves of 0.2, 0.6 and 0.3, the underside is at 0.8. Without a collider it is the
        // centre.
        bottom = std::min(bottom, muscle.body->Position().y - std::min({halfSize.x, halfSize.y, halfSize.z}));
    }
    return bottom;
}

float RagdollRig::Clearance(Vec3 direction, float distance, LayerMask walls) const {
    for (const Muscle& muscle : muscles) {
        const Vec3 halfSize = muscle.collider ? muscle.collider->WorldShape().halfSize : kZero;
        const float radius = std::min({halfSize.x, halfSize.y, halfSize.z});
        const std::optional<RayHit> hit = PhysicsWorld::Get().SphereCast(
            muscle.body->Position(), radius, direction, distance, walls, QueryTriggers::Ignore);
        // Each hit shortens the casts that follow, so the result is the least of all: asked for 5,
        // a hit at 3 and then one at 2 leave 2.
        if (hit) distance = hit->distance;
    }
    return distance;
}

void RagdollRig::OnEnable() { PhysicsWorld::Get().Add(*this); }

void RagdollRig::OnDisable() { PhysicsWorld::Get().Remove(*this); }

/// A scene may wake frozen, and turn or move its figures before any step.
void RagdollRig::Update() {
    if (!hasStepped) SnapToPose();
}

void RagdollRig::BeforeStep() {
    if (!hasStepped) SnapToPose();
    // Set only after the snap above, since UpdateTargets would otherwise give a limp rig its limp
    // pose instead of the animation's.
    hasStepped = true;
    const Vec3 scale = animator->Owner().LocalScale();
    // This only ever disables. Once the scale is back to one, someone has to call SetMode to have
    // the rig simulated again.
    if (Distance(scale, kOne) > kScaleTolerance) SetMode(RigMode::Disabled);
    animator->Advance(kStep);
    UpdateTargets();

    if (mode == RigMode::Active) {
        UpdateInertias();
        UpdateFriction();
        return;
    }
    for (int i = 0; i < MuscleCount(); ++i) {
        muscles[i].body->Owner().SetLocalScale(scale);
        muscles[i].body->Owner().SetSimulatedPose(drives[i].target.position, drives[i].target.rotation);
    }
}

void RagdollRig::ListRows(ConstraintRows& rows) {
    if (mode != RigMode::Active) return;

    // The solver favours the rows that it meets last: joints hold, whatever the pins ask for.
    const float effort = Effort();
    const float tension = animator->CurrentPose().values[kTensionSlot];
    for (int i = 0; i < MuscleCount(); ++i) {
        const float frequency = PinFrequency(muscles[i], tension) * effort;
        // An unpinned root gets no upright rows either, as this skips them too.
        if (frequency <= 0) continue;
        ListPinRows(rows, *muscles[i].body, drives[i].target, frequency);
        if (i != rootMuscle) continue;
        ListUprightRows(rows, *muscles[i].body, drives[i].target, drives[i].inertia * kUprightShare,
                        kUpright * effort);
    }

    // Limp, this is 4 at any tension; at full effort it runs from 8 at ease to 12 tense. Half of
    // both gives 7, midway between 4 and 10.
    const float tone = Lerp(kLimpMuscle, Lerp(kRelaxedMuscle, kTenseMuscle, tension), effort);
    for (int i = 0; i < MuscleCount(); ++i) {
        if (i == rootMuscle) continue;
        RigidBody& parent = *muscles[drives[i].parent].body;
        ListMuscleRows(rows, muscles[i], parent, drives[i].target, drives[i].inertia, tone);
        ListJointRows(rows, muscles[i], parent, skeleton);
    }
}

/// Only now is it known how far the controller really got: it may be running against a wall.
void RagdollRig::AfterStep(const ConstraintRows& /*solved*/) {
    const RigidBody* controller = animator->Get<RigidBody>();
    travel = controller && !controller->IsKinematic() ? controller->velocity : kZero;
}

void RagdollRig::UpdateTargets() {
    // Before the first step even a limp rig takes the animation's pose, so that it starts out as
    // its clip has it.
    const Pose& pose = IsLimp() && hasStepped ? limpPose : animator->CurrentPose();
    const Skeleton::Placement placement = skeleton.Place(pose);
    const Transform& model = animator->Owner().WorldTransform();

    // A rate of 0 leaves only the travel in the velocities. The exchange stands first so that it
    // runs every time: it marks the targets as fresh for as long as the rig is limp, and so the
    // first update after that, when the pose jumps from limp to animated, does not read the jump
    // as speed.
    const float rate = std::exchange(targetsAreFresh, IsLimp()) || IsLimp() ? 0 : 1 / kStep;

    // A turn of the model is left out of the velocities: it may be instant, and the pins catch up by
    // themselves.
    for (int i = 0; i < MuscleCount(); ++i) {
        Drive& drive = drives[i];
        const Transform& placed = placement[muscles[i].bone];
        const Quat bend = pose.bones[muscles[i].bone].rotation;
        // The new target is built in full before it is assigned, so the bend and the place read
        // here are still those of the last update.
        drive.target = {
            .position = model.ToWorld(placed.position),
            .rotation = model.rotation * placed.rotation,
            .velocity = travel + model.rotation * (placed.position - drive.placeInModel) * rate,
            .bend = bend,
            .bendVelocity =
                ClampLength(RotationVector(bend * Inverse(drive.target.bend)) * rate, kFastestBend),
        };
        drive.placeInModel = placed.position;
    }
}

void RagdollRig::UpdateInertias() {
    bool changed = false;
    for (int i = 0; i < MuscleCount(); ++i) {
        const float mass = muscles[i].body->Mass();
        // Not a short-circuiting test: every mass has to be stored, even after one is found
        // changed.
        changed |= std::exchange(drives[i].mass, mass) != mass;
    }
    if (!changed) return;

    for (Drive& drive : drives) drive.inertia = 0;
    for (int i = 0; i < MuscleCount(); ++i) {
        const Vec3 center = skeleton.links[muscles[i].bone].center;
        // Adds this body to its own limb and to every limb above it, up to the root, whose parent
        // is -1. A hand of mass 1 that is 0.5 from the elbow and 0.8 from the shoulder adds 0.25
        // to the forearm's limb and 0.64 to the upper arm's, plus its own inertia each time.
        for (int above = i; above >= 0; above = drives[above].parent) {
            const Vec3 joint = skeleton.links[muscles[above].bone].joint;
            drives[above].inertia +=
                drives[i].mass * LengthSquared(center - joint) + muscles[i].body->Inertia().x;
        }
    }
}

void RagdollRig::UpdateFriction() {
    for (const Muscle& muscle : muscles) {
        const bool bearsWeight = muscle.role == MuscleRole::Leg || muscle.role == MuscleRole::Hips;
        // Set anew at every active step, so a change of strength or a death shows in the friction
        // without anyone announcing it.
        if (muscle.collider)
            muscle.collider->friction = IsLimp() ? friction : bearsWeight ? 0 : kStandingFriction;
    }
}

}  // namespace dustup
