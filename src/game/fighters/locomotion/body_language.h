#pragma once

#include "engine/animation/animation_id.h"
#include "engine/scene/component.h"

namespace dustup {

class Animator;
class Brain;
class RigidBody;

/// Tells a fighter's animation what its body is doing, so that the legs match the ground they cover, punches
/// are aimed at their target, and the arms hold what is carried. It decides nothing.
class BodyLanguage : public Component {
public:
    /// The way the fighter travels in its own space: no longer than 1, which is a full run.
    static constexpr AnimationId kTravelX = "TravelX";
    static constexpr AnimationId kTravelZ = "TravelZ";
    static constexpr AnimationId kStrideRate = "StrideRate";  ///< Pairs of steps a second.
    /// From its own chest to the punch target's: the distance, and the direction in degrees off straight
    /// ahead.
    static constexpr AnimationId kReach = "Reach";
    static constexpr AnimationId kAimPitch = "AimPitch";
    static constexpr AnimationId kAimYaw = "AimYaw";
    static constexpr AnimationId kThreatened = "Threatened";  ///< There is a punch target.
    static constexpr AnimationId kWindUpSpeed = "WindUpSpeed";
    static constexpr AnimationId kAirborne = "Airborne";
    static constexpr AnimationId kHovering = "Hovering";

    static constexpr Vec3 kChest{0, 2.35f, 0};

    static constexpr int kCarryLayer = 3;
    static constexpr int kPropLayer = 4;

    float windUpSpeed = 1;  ///< Below 1 it shows its punches coming. They strike just as fast.

    void OnCreate() override;
    void FixedUpdate() override;

private:
    void ShowTravel();
    void ShowIntent();
    void AimAt(const GameObject& target);

    Ref<Animator> animator;
    Ref<RigidBody> body;
    Ref<Brain> brain;  ///< A figure without one only walks.
    Vec3 travel;
};

}  // namespace dustup
