#pragma once

namespace dustup {

/// How a motion spends its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,      ///< Pulls back before it goes.
    OutBack,     ///< Overshoots by a tenth and settles.
    OutBounce,   ///< Lands, and bounces three times.
    OutElastic,  ///< Overshoots, and rings out.
    Punch,       ///< Shoots towards the target, and rings out back at the start.
};

/// The eased progress at time `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);

}  // namespace dustup
