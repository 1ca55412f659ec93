#pragma once

#include "engine/graphics/drawables/drawable.h"

namespace dustup {

/// Keeps shadows off every mesh at or below its object.
class RecieveShadowDisabler : public Component {
public:
    void DisableShadowOnSkin() {
        Owner().ForEachInChildren<Drawable>([](Drawable& drawable) { drawable.receiveShadows = false; });
    }

    void OnCreate() override { DisableShadowOnSkin(); }
};

}  // namespace dustup
