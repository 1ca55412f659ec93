/*
 * Guides a fighter up a climbable wall with a helper object that goes ahead. Touching the wall's
 * trigger places the helper and sets the wall directions; each Move then shifts the helper, probes
 * with rays, and either undoes the shift or draws the fighter after it. Finding a ledge hands over
 * to the brain and clears Functional, after which both entry points do nothing. CharacterWalkClimb
 * is a separate component, which derives a direction from the wall under the feet and the
 * joystick.
 */
#include "game/fighters/locomotion/character_climber.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/locomotion/character_animator.h"
#include "game/fighters/locomotion/steering.h"

namespace dustup {
namespace {

constexpr std::string_view kClimbTag = "Climb";
constexpr float kSteepestFloor = 5;  ///< Degrees.

constexpr float kFirstReach = 10;
constexpr float kAheadReach = 2;
constexpr float kLongestLead = 5;
constexpr float kFollowSpeed = 10;

// The corner ray starts out beyond the edge, and looks back and inwards.
constexpr float kCornerOut = 4;
constexpr float kCornerIn = 5;
constexpr float kCornerBack = 7;
constexpr float kCornerReach = 15;

constexpr float kFootReach = 1;
constexpr float kLetGoSpeed = 3;

bool IsClimbable(const std::optional<RayHit>& hit) { return hit && hit->collider->Owner().tag == kClimbTag; }
// A surface tilted by 4 degrees is floor, one by 6 degrees is wall.
bool IsFloor(const RayHit& hit) { return AngleBetween(hit.normal, kUp) < kSteepestFloor; }

}  // namespace

void CharacterClimber::OnCreate() {
    helper = ActiveScene().Create("ClimbHelper");
    myBrain = BrainFinder::FindBrain(Owner());
}

void CharacterClimber::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != kClimbTag || myBrain->Climbing() || !Functional) return;

    // The ray goes towards the centre of the touched object, and a hit on its flat top does not
    // start a climb.
    const auto wall = Feel(Position(), other.Position() - Position(), kFirstReach);
    if (!wall || IsFloor(*wall)) return;
    FaceWall(Position(), wall->normal);
    CharForward = Owner().Up();
    CharRight = Owner().Right();
}

void CharacterClimber::Move(Vec3 moveDir) {
    if (!Functional) return;

    // The helper moves first because the probes start from its new position. If there is nothing
    // to climb there, or the fighter lags too far behind, the same shift is taken back.
    helper->Translate(moveDir * helperSpeed);
    if (!CanMove(moveDir) || !ReachedPoint()) {
        helper->Translate(-moveDir * helperSpeed);
    } else {
        if (groundHit) {
            myBrain->GetUpAfterClimb(groundHit->point);
            Functional = false;
        }
        if (!forwardHit) return;

        FaceWall(forwardHit->point, forwardHit->normal);
        CharForward = helper->Up();
        CharRight = helper->Right();
        // Forward points into the wall, so the fighter is drawn to a point one unit out from the
        // surface.
        const Vec3 hold = helper->Position() - helper->Forward();
        myBrain->Owner().SetPosition(MoveTowards(myBrain->Position(), hold, kFollowSpeed * Time::Delta()));
    }
    // Normalizing leaves 1 for any input and 0 for none. This also runs after a refused step, so
    // the animation follows the input and not the progress.
    myBrain->CharacterAnimator->SetClimbSpeed(Length(Normalized(moveDir)));
}

bool CharacterClimber::CanMove(Vec3 dir) {
    const Vec3 inwards = helper->Forward();
    const Vec3 origin = helper->Position() - inwards;
    // With inwards (0, 0, 1) and dir (1, 0, 0), the ray starts 4 units along x and heads for (-11,
    // 0, 5), back towards the wall from beyond its edge.
    const auto corner =
        Feel(origin + dir * kCornerOut, inwards * kCornerIn - dir * (kCornerBack + kCornerOut), kCornerReach);

    forwardHit = Feel(origin, inwards, kAheadReach);
    // The wall straight ahead takes precedence, and the corner counts only when there is none.
    if (!forwardHit) forwardHit = corner;

    const bool foundGround = IsClimbable(corner) && IsFloor(*corner);
    if (foundGround) groundHit = corner;
    return foundGround || IsClimbable(forwardHit);
}

bool CharacterClimber::ReachedPoint() const {
    return Distance(helper->Position(), myBrain->Position()) < kLongestLead;
}

std::optional<RayHit> CharacterClimber::Feel(Vec3 origin, Vec3 direction, float reach) const {
    return PhysicsWorld::Get().Raycast(origin, direction, reach, ClimberMask);
}

void CharacterClimber::FaceWall(Vec3 position, Vec3 normal) {
    CharLookDir = -normal;
    helper->SetPosition(position);
    helper->SetRotation(LookRotation(CharLookDir));
}

// Must be called while climbing. A miss ends the climb and sets the speed to 3 in the current
// direction of motion, so callers have to ask again whether the climb goes on. The direction
// returned then comes from the helper's last pose.
Vec3 CharacterWalkClimb::GetRelativeMoveDirection(const Joystick* joystick) {
    if (const auto wall = PhysicsWorld::Get().Raycast(Position(), -Owner().Up(), kFootReach, ClimberMask)) {
        climbHelper->SetPosition(wall->point);
        climbHelper->SetRotation(LookRotation(-wall->normal));
    } else {
        Require<Brain>().SetClimbing(false);
        Vec3& velocity = Require<RigidBody>().velocity;
        velocity = Normalized(velocity) * kLetGoSpeed;
    }

    const Vec3 stick = StickDirection(joystick);
    // Pushing the stick up leads up the wall. The result has length 1 however slightly the stick
    // is tilted.
    return Normalized(climbHelper->Up() * stick.z + climbHelper->Right() * stick.x);
}

}  // namespace dustup
