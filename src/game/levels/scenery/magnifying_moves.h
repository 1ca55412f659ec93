#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Wanders about five points for good, without ever changing its z.
class MagnifyingMoves : public Component {
public:
    Ref<GameObject> a, b, c, d, e;
    float time = 3;  ///< Seconds a leg.
    Ease type = Ease::InOutSine;

    void GoA();

    void OnStart() override { GoA(); }
};

}  // namespace dustup
