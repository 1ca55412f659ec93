#pragma once

#include <optional>

#include "engine/animation/animation_id.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace dustup {

class CapsuleCollider;
class RagdollRig;

enum class PuppetState {
    Puppet,    ///< Standing: the controller leads, and the bodies follow the animation.
    Unpinned,  ///< Limp: the bodies lead, and the controller follows the hips.
    GetUp,
};

/// The balance of an active ragdoll: when it falls, how long it lies, and how it gets back on its feet.
/// Its controller is the animated object, with a rigid body and an upright capsule that stands on its origin.
class RagdollPuppet : public Component {
public:
    /// The states that the rig's animator must have.
    static constexpr AnimationId kGetUpFromBack = "GetUpFromBack";
    static constexpr AnimationId kGetUpFromFront = "GetUpFromFront";
    static constexpr float kGetUpLength = 1.1f;

    Ref<RagdollRig> rig;
    Ref<CapsuleCollider> controller;
    LayerMask groundMask = LayerMask::Of(0);  ///< What it looks for under itself to stand on.

    /// Whether it may get up by itself. Held by a joint, or dead, it never does.
    bool canGetUp = true;
    /// Seconds that it lies, not counting those in which it is held.
    float getUpDelay = 3;
    /// Seconds that each fall adds to the delay of the next.
    float getUpDelayGrowth = 0;

    /// It falls when a part that keeps its balance is further than this from its animated place...
    float knockOutDistance = 4;
    /// ...and is pinned, but no harder than this. At 0 nothing knocks it over.
    float pinWeightThreshold = 1;

    Event<> onLoseBalance;
    Event<> onGetUp;  ///< As it starts to rise.
    Event<> onRegainBalance;

    PuppetState State() const { return state; }

    /// Seconds that its latest fall keeps it down, at least.
    float LyingTime() const { return getUpDelay + getUpDelayGrowth * static_cast<float>(falls - 1); }
    /// Takes effect and raises its event at once. Only a limp puppet can start to get up.
    void SetState(PuppetState next);

    void FixedUpdate() override;

private:
    void Stumble();
    void Fall();
    void StartGettingUp();
    void Stand();

    void Lie();
    void Topple();
    bool IsKnockedOver() const;
    void FollowHips();
    void StandControllerUp();
    /// The height of the floor at most `depth` below the hips.
    std::optional<float> FloorBelow(float depth) const;

    PuppetState state = PuppetState::Puppet;
    float stateTime = 0;
    float timeAtRest = 0;
    int falls = 0;
    int snaggedFall = 0;       ///< The latest of `falls` in which it was pulled over as soon as it was up.
    float standingHeight = 0;  ///< Of the capsule, which is a ball round the hips while the puppet is limp.
    float standingRadius = 0;
};

}  // namespace dustup
