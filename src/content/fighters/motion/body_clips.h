#pragma once

#include "engine/animation/animation_clip.h"

namespace dustup {

/// Spread-eagled.
Pose KnockedOutPose();

AnimationClip IdleClip();
/// One stride of each leg in a second. The legs step the way the body travels, whichever way it faces.
AnimationClip RunClip();
AnimationClip JumpClip();
/// A skydiver's arch; the fighter's own rotation lays it face down.
AnimationClip HoverClip();
AnimationClip ClimbClip();
AnimationClip GetUpFromBackClip();
AnimationClip GetUpFromFrontClip();

/// A half body sits on its belt and hauls itself along on its fists.
AnimationClip HalfIdleClip();
AnimationClip HalfCrawlClip();

}  // namespace dustup
