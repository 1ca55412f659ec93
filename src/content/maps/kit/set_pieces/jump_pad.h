#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

class JumpSpring;

inline constexpr float kJumpPadRadius = 1.5f;

struct JumpPadPlan {
    Vec3 position;  ///< On the floor. Both points are in the parent's space.
    Vec3 target;    ///< Keep it clear of other pads, or the jumper bounces on.
    float angle = 50;
    bool dropsLoad = false;  ///< A jumper first lets go of what it carries.
};

/// A sprung disc, with arrows towards where it throws whoever steps on it. It is no obstacle.
/// It moves, so `parent` must not be merged by `BatchStatic`; any object of its own will do.
/// Bots are sent to the result's `Owner()`.
JumpSpring& AddJumpPad(GameObject& parent, const JumpPadPlan& plan);

}  // namespace dustup
