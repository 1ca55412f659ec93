#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace dustup {

class PunchHelper;

/// Swings two fist targets out and back in turn, once a scene has started one of them.
class CharacterPunch : public Component {
public:
    Ref<PunchHelper> rightPunchHelper;
    Ref<PunchHelper> leftPunchHelper;

    /// Starts the fist whose turn it is. The first call only arms the left one.
    void NextPunch();

private:
    Ref<PunchHelper> nextPunch;
};

/// A point for a fist to follow.
class PunchHelper : public Component {
public:
    Vec3 startPosition = kZero;  ///< In the parent's space, like `targetPosition`.
    Vec3 targetPosition = kZero;
    float Speed = 1;  ///< Whole ways a second.
    std::function<void(bool)> MyRagdollControl;

    void StartPunching() { StartRoutine(Punch()); }
    void GetFistBack();

    void OnStart() override;

private:
    Routine Punch();
    Routine Withdraw();
    Routine MoveFist(Vec3 target, float fractionOfTheWay);

    Ref<CharacterPunch> characterPunch;
};

struct CollisionDirection {
    /// Whether two unit vectors lie roughly along one line, either way round.
    static bool IsBehind(Vec3 p1, Vec3 p2) { return std::abs(Dot(p1, p2)) > 0.65f; }
};

}  // namespace dustup
