#pragma once

#include "engine/scene/component.h"

namespace dustup {

enum class Grabbable {
    Null,       ///< Not to be taken just now.
    Character,  ///< A knocked-out fighter.
    Light,      ///< A weapon or a prop.
    Medium,
    Heavy,
    HalfChar,  ///< What acid leaves of a fighter.
};

/// Tells a passing hand what it would be picking up.
class GrabbableObject : public Component {
public:
    explicit GrabbableObject(Grabbable type = Grabbable::Null) : Type(type) {}

    Grabbable Type;
};

}  // namespace dustup
