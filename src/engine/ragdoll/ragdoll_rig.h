#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/constraint.h"
#include "engine/ragdoll/muscle.h"
#include "engine/ragdoll/muscle_rows.h"

namespace dustup {

class Joint;

enum class RigMode {
    Active,     ///< Simulated.
    Kinematic,  ///< The bodies copy the animation, and push whatever is in their way.
    Disabled,   ///< The bodies copy the animation and touch nothing.
};

/// The bodies of an active ragdoll, and the joints, muscles and pins that make them follow an animation.
/// The animation plays wherever its animator's object stands; the bodies get there by force, as well as they
/// can.
/// They are simulated at their own size only: scaling that object disables the rig, and scales them with it.
class RagdollRig : public Component, public Constraint {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    /// The value of the pose with which a clip braces the muscles: 0 at ease, 1 tense.
    static constexpr int kTensionSlot = 0;

    /// Scales every muscle and pin: 0 is limp. A `RagdollPuppet` sets it.
    float strength = 1;
    /// Of a limp body. Legs that hold it up have none, or they would wedge against the floor.
    float friction = 1;
    /// What the little tone left in a limp body tends to, so that it sprawls and never stays propped up.
    Pose limpPose;

    /// Takes over the animator's clock. The bodies stand below the rig's object. Muscles may come in any
    /// order and cover any part of the skeleton that includes its root, each with its parent.
    void Assemble(Skeleton bones, std::vector<Muscle> parts, Animator& source);

    int MuscleCount() const { return static_cast<int>(muscles.size()); }
    const Muscle& MuscleAt(int index) const { return muscles.at(index); }
    float PinWeight(int index) const { return muscles.at(index).pinWeight; }
    void SetPinWeight(int index, float weight) { muscles.at(index).pinWeight = Clamp01(weight); }
    RigidBody& RootBody() const { return *muscles.at(rootMuscle).body; }
    Animator& Animation() const { return *animator; }
    bool Owns(const RigidBody* body) const;
    /// A joint on one of its bodies that ties it to something else, such as a carrier's fist; or null.
    const Joint* Tether() const;

    RigMode Mode() const { return mode; }
    void SetMode(RigMode newMode);

    /// A dead rig is limp, whatever its strength.
    bool IsDead() const { return dead; }
    void SetDead(bool value) { dead = value; }
    bool IsLimp() const { return Effort() <= 0; }

    /// Moves every body, and the animation with them.
    void MoveBy(Vec3 offset);
    /// Puts every body where the animation has it.
    void SnapToPose();

    /// How the bodies lie now, as a pose of the animation.
    Pose CapturePose() const;
    /// Forgets how the animation was moving, after its pose or its object has jumped.
    void RestartTargets() { targetsAreFresh = true; }

    /// How far a muscle's body is from where the animation wants it.
    float Lag(int index) const;
    /// The furthest that any joint has come apart.
    float WidestGap() const;
    /// The height of the underside of the lowest body.
    float Bottom() const;
    /// How far, up to `distance`, the bodies can all be carried along `direction` before one of them meets a
    /// collider on `walls`. Each goes as a ball as thick as its thinnest side, and is not stopped by a
    /// collider that it already overlaps.
    float Clearance(Vec3 direction, float distance, LayerMask walls) const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    /// What the rig works out for each muscle.
    struct Drive {
        int parent = -1;    ///< A muscle.
        float mass = 0;     ///< When `inertia` was worked out.
        float inertia = 0;  ///< Of the whole limb below the joint, about the joint.
        Vec3 placeInModel = kZero;
        MuscleTarget target;
    };

    void BeforeStep() override;
    void ListRows(ConstraintRows& rows) override;
    void AfterStep(const ConstraintRows& solved) override;

    float Effort() const { return dead ? 0 : strength; }
    void UpdateTargets();
    void UpdateInertias();
    void UpdateFriction();

    Skeleton skeleton;
    std::vector<Muscle> muscles;
    std::vector<Drive> drives;
    int rootMuscle = 0;
    Ref<Animator> animator;
    Vec3 travel;  ///< The velocity of the animated object.
    RigMode mode = RigMode::Active;
    bool dead = false;
    bool targetsAreFresh = true;
    bool hasStepped = false;
};

}  // namespace dustup
