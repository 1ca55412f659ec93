#pragma once

#include <optional>

#include "engine/graphics/modelling/model.h"
#include "engine/graphics/modelling/paint.h"

namespace dustup {

/// A face's eyes and mouth, in the head's space. The moods are worked out from these.
struct Features {
    enum class Eyes { Bulging, Flat, Carved, None };
    enum class Gaze { Open, Sleepy, Stern };
    enum class Mouth { Grin, Smile, Smirk, Teeth, Fangs, Stitched, Jagged, Round, None };

    Eyes eyes = Eyes::Bulging;
    Vec3 eyeAt{0.26f, 0.1f, 0.63f};  ///< The right one. With x = 0 there is only one.
    float eyeSize = 1;
    std::optional<Vec3> thirdEyeAt;
    Pigment white = 0xFFFFFF;
    Pigment pupil = 0x2B1740;
    std::optional<Pigment> iris;
    Pigment lid = 0xFFFFFF;
    Gaze gaze = Gaze::Open;  ///< When calm, as is `mouth`.
    bool lashes = false;

    Mouth mouth = Mouth::Grin;
    float mouthHeight = -0.34f;
    float mouthSize = 1;

    /// The eyeballs, if they bulge.
    Model Eyeballs() const;
    void PaintEyes(PaintLayer& layer) const;
    void PaintMouth(PaintLayer& layer) const;
};

}  // namespace dustup
