#pragma once

#include "engine/scene/component.h"

namespace dustup {

class MeshRenderer;
class ObjectRotator;

/// The smear that fast blades leave on the eye. A frame of a film can show only where the blades are, and at
/// a few blade widths a frame they seem to jump, or to turn back; a veil of wakes that thickens with the
/// speed shows how they sweep.
class SpinBlur : public Component {
public:
    Ref<ObjectRotator> spinner;
    Ref<MeshRenderer> veil;  ///< Turns with the blades. Hidden while they stand still.
    float clearSpeed = 200;  ///< Degrees a second up to which the blades are seen sharp.
    float fullSpeed = 1000;  ///< From here on the veil is wholly shown.

    void Update() override;
};

}  // namespace dustup
