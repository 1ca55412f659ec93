#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/data.h"
#include "game/core/start_order.h"
#include "game/fighters/combat/grabbable_object.h"
#include "game/presentation/sound/sound_source.h"

namespace dustup {

class CharacterAnimator;
class CharacterGrab;
class CharacterTriggers;
class HealthBar;
class MassControl;
class RagdollPuppet;
class RagdollRig;
class RigidBody;

/// A fighter, as everything else in the game sees one. It sits on the animated character object, the third
/// child of the fighter's root. This class holds what the player and the bots have in common.
///
/// A fighter stands, is knocked out, may be carried and thrown, and either gets up at full health or dies.
/// The dead stay dead: a revived player is another fighter.
class Brain : public Component, public ISoundSource {
public:
    static constexpr int kStartOrder = start_order::kFighters;

    bool Female = false;  ///< The female rig numbers its left fist differently.

    // Its other parts, found at creation.
    Ref<RagdollPuppet> Puppet;
    Ref<RagdollRig> MuscleRig;
    Ref<CharacterGrab> Grab;
    Ref<dustup::CharacterAnimator> CharacterAnimator;
    Ref<dustup::CharacterTriggers> CharacterTriggers;
    Ref<GrabbableObject> MyGrabbableObject;  ///< Some hazards destroy it.
    Ref<MassControl> massControl;
    Ref<HealthBar> healthBar;
    Ref<RigidBody> GrabHandleRb;

    dustup::Data Data{0, 1, 10};
    Ref<Brain> liftedByThis;
    Ref<Brain> myKiller;  ///< Who is credited if it dies before it is back on its feet.
    Ref<GameObject> PunchTarget;
    Ref<RunningRoutine> AutoRegen;
    int Health = 0;
    int onBalance = 1;  ///< 0 while knocked out. A factor of the animation, like `Hovering`.
    int Hovering = 0;
    float GravityTimer = 0;
    float AutoRegenTimer = 0;  ///< Seconds since the last hit.
    bool AnimatingPunch = false;
    bool Burning = false;  ///< It will never get up again.
    bool Stuck = false;    ///< A crusher has it.
    bool IsJumping = false;
    bool UpdateColors = false;

    /// The object that holds the whole fighter, also while it rides on something.
    GameObject& FighterRoot() const { return *Owner().Parent(); }
    GameObject& GetHeadTransform() const;
    void FindGrabHandle();

    bool IsStanding() const;
    bool IsKnockedOut() const;

    /// Whether it is the player's present fighter.
    bool IsPlayer() const;
    bool KilledByPlayer() const { return myKiller && myKiller->IsPlayer(); }

    /// Alive and in the scene: worth chasing.
    bool IsInPlay() const { return !dead && Owner().IsActive(); }

    // --- Punching ---

    /// The sensor's wish to punch. It is set every frame.
    bool Hitting() const { return hitting; }
    void SetHitting(bool wish);
    virtual void GoIntoAttackState() = 0;
    virtual void LeaveAttackState() = 0;
    virtual void RestrictUpperBody(bool active, bool female);

    /// Towards the punch target, without its height, or zero.
    Vec3 GetHitDirection() const;

    void GetHit(Vec3 hitDirection, int Damage, bool punch, bool OnPlayerPunch);
    Routine AutoRegenerateHealth();

    // --- Carrying and being carried ---

    bool Grabbing() const { return grabbing; }
    void SetGrabbing(bool carrying);

    /// Takes something into its hands. `otherBrain` is the fighter that `handle` belongs to, if any.
    virtual void SetGrab(Grabbable type, RigidBody& handle, Brain* otherBrain);

    /// Lets go of whatever it carries, which flies on with the momentum it has.
    virtual void Throw() = 0;

    bool Jointed() const { return jointed; }
    virtual void SetJointed(bool carried) { jointed = carried; }
    virtual void OnBeingThrown() = 0;

    /// Makes its carrier, if it has one, throw it.
    void BreakFree();

    // --- Balance. The prefab binds the three `On` operations to the puppet's events. ---

    /// Knocks it down, and keeps it down until something lets it get up.
    virtual void SetUnpin();

    /// Lets it get up again after a launch.
    void SetOnSpringTrap();

    virtual void OnBalanceLose();
    void OnStartGetUp();
    virtual void OnRegainBalance();

    // --- Moving ---

    /// With `boost` it flies at velocity `dir` and lands on its feet. Without, its limp body is shoved.
    void Jump(Vec3 dir, bool boost);

    void Hover(bool hover);
    void HoverMuscles(bool active, bool female);

    bool Climbing() const { return climbing; }
    virtual void SetClimbing(bool climb) { climbing = climb; }
    virtual void Climb(bool climb) = 0;
    virtual void GetUpAfterClimb(Vec3 getUpPoint) = 0;

    // --- Dying ---

    bool Dead() const { return dead; }
    void SetDead(bool value);

    /// Dies, and stays in the scene as a limp body.
    virtual void FallOff();

    /// Dies, and leaves no body.
    void TurnIntoGoo();

    /// Burns, and dies of it 3 s later.
    void DieWithDelay();

    virtual void SplitInHalf() = 0;
    virtual void StickToCrusher(RigidBody& bodyPart, RigidBody& crusherJoint);

    void SubscribeToSoundManager() override;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    /// The numbers in which the player and the bots differ.
    struct Traits {
        int healthPerSecond;
        float carryDamper;    ///< What its speed is divided by while it carries.
        float hoverSpinePin;  ///< The relaxed spine's pin weight in the wind.
        bool hoverPinsHead;
    };

    static constexpr float kGrabbableDelay = 0.75f;
    static constexpr float kHoverGetUpTime = 5;
    static constexpr float kTakeOffTime = 0.5f;  ///< No landing counts before this.

    explicit Brain(const Traits& traits) : traits(traits) {}

    virtual void OnDeath() = 0;

    /// A hit found health left to take.
    virtual void OnHurt(bool knockedOut, bool byPlayer) = 0;

    /// Hands control over to a boosted jump, and takes it back once it ends.
    virtual Routine Fly() = 0;

    /// Whether the flight has come down: over ground, or at rest on something that is not. Asked once a
    /// frame.
    bool HasLanded();
    bool IsOverGround() const;

    void SetCharacterGrabbable() { SetGrabKind(Grabbable::Character); }
    void SetGrabKind(Grabbable kind);

    /// Back to light mass and a loose spine, with the grab interval running.
    void EndCarry();

    Ref<RigidBody> rb;
    float knockOutTimer = 0;  ///< Seconds spent knocked out and not carried.

private:
    void SetSpineStiff(bool stiff);
    void SetArmPins(float weight, bool female, bool headToo);

    /// In the air a fighter trails far behind its pose, which must not count as being knocked over.
    void SetAirborne(bool airborne);
    Routine BoostedJump();
    void StartUpdatingColors() { UpdateColors = true; }

    Traits traits;
    std::vector<float> lastPinWeights;  ///< By muscle, as they were at the start.
    Ref<RunningRoutine> flight;
    float restingTime = 0;  ///< Seconds that the present flight has stood still.
    bool hitting = false;
    bool grabbing = false;
    bool jointed = false;
    bool climbing = false;
    bool dead = false;
};

}  // namespace dustup
