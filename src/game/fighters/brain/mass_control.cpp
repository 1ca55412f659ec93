/*
 * Tunes the masses, speed limits and velocities of the bodies under a fighter's root. OnStart
 * gathers them with their scene masses, and must run before a profile or a fist's mass is set.
 * Methods that go through `_bodyPartsRb` spare the controller, while those that go through
 * `_myRigidbodies` move it too.
 */
#include "game/fighters/brain/mass_control.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/combat/hand_physics.h"
#include "game/presentation/hud/window_quest_pointer.h"

namespace dustup {
namespace {

constexpr std::string_view kControllerName = "Player---";
constexpr float kMaxSpin = 4;  // Radians a second.
constexpr float kMaxHandleSpin = 15;
constexpr float kHoldingFistMass = 70;

template <class Marker>
RigidBody* MarkedBody(const GameObject& root) {
    const Marker* marker = root.GetInChildren<Marker>();
    return marker ? marker->template Get<RigidBody>() : nullptr;
}

}  // namespace

void MassControl::OnStart() {
    CollectBodies();
    LeftHand = MarkedBody<LeftHandFinder>(Owner());
    RightHand = MarkedBody<RightHandFinder>(Owner());
    Pelvis = MarkedBody<PelvisFinder>(Owner());
    // Needs the body list and both fists, so it follows the searches.
    SetLight();

    AiBrain = Owner().GetInChildren<dustup::AiBrain>();
    if (AiBrain && uiCanvas)
        uiCanvas->SpawnChild(offScreenIndicator).Require<Window_QuestPointer>().target = AiBrain->Owner();
}

void MassControl::CollectBodies() {
    _myRigidbodies = Owner().GetAllInChildren<RigidBody>();
    for (RigidBody* body : _myRigidbodies) {
        body->maxSpeed = maxVelocityMagnitude;
        // Decided once, here: a fixed joint added later, as by StickToCrusher, does not raise the
        // limit.
        body->maxSpin = body->Get<FixedJoint>() ? kMaxHandleSpin : kMaxSpin;
        if (body->Owner().name != kControllerName) _bodyPartsRb.push_back({body, body->Mass()});
    }
}

void MassControl::SetLight() {
    Apply(kLight);
    heavy = false;
}

void MassControl::SetHeavy() {
    Apply(kHeavy);
    heavy = true;
}

void MassControl::Apply(const Profile& profile) {
    // Scaled from the scene's mass and not the present one, so repeated switches do not add up: a
    // part of 4 becomes 1 when light, 40 when heavy, and 1 again. Fists and pelvis get their
    // absolute masses afterwards, which replace the scaled ones.
    for (const BodyPart& part : _bodyPartsRb) part.body->SetMass(part.sceneMass * profile.factor);
    LeftHand->SetMass(profile.fist);
    RightHand->SetMass(profile.fist);
    if (Pelvis) Pelvis->SetMass(profile.pelvis);
}

// These four change one fist alone, and leave `heavy` and the other parts as they are.
void MassControl::SetHeavyRightHand() { RightHand->SetMass(kHoldingFistMass); }
void MassControl::SetHeavyLeftHand() { LeftHand->SetMass(kHoldingFistMass); }
void MassControl::SetNormalRightHand() { RightHand->SetMass(kLight.fist); }
void MassControl::SetNormalLeftHand() { LeftHand->SetMass(kLight.fist); }

void MassControl::RemoveExtraForces() {
    for (const BodyPart& part : _bodyPartsRb) part.body->velocity = kZero;
}

void MassControl::StopVelocity() {
    for (RigidBody* body : _myRigidbodies) body->velocity = kZero;
}

void MassControl::AddUnpinForceToBody(Vec3 dir) {
    constexpr float kTumble = 1000;
    for (const BodyPart& part : _bodyPartsRb) {
        // Setting the velocity outright sends all parts off together, whatever their mass. The
        // torque turns them about the line of flight, up to `maxSpin`.
        part.body->velocity = dir;
        part.body->AddTorque(dir * kTumble, ForceMode::Force);
    }
}

void MassControl::AddLightObjectForceToBody(Vec3 dir) {
    // An impulse is divided by mass, so the same push moves a light fighter faster than a heavy
    // one.
    for (const BodyPart& part : _bodyPartsRb) part.body->AddForce(dir, ForceMode::Impulse);
}

void MassControl::AddPullForce(Vec3 dir, float pullForce, bool urgentPull, bool isJumping) {
    constexpr Vec3 kJumpDrop{0, -9, 0};
    // Without an AiBrain this is false, so the player is pulled even while standing.
    const bool standsFirm = AiBrain && AiBrain->IsStanding() && !AiBrain->IsJumping;
    if (standsFirm && !urgentPull && !isJumping) return;

    // For a jump `pullForce` is ignored: a `dir` of (0, 20, 0) accelerates by (0, 11, 0).
    const Vec3 acceleration = isJumping ? dir + kJumpDrop : dir * pullForce;
    for (RigidBody* body : _myRigidbodies) body->AddForce(acceleration, ForceMode::Acceleration);
}

}  // namespace dustup
