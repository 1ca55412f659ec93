#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Hears the wipe's animation.
class LoadingBG : public Component {
public:
    /// The wipe has closed: does what the loader's `loadType` asks for.
    void ActivateScene();
};

}  // namespace dustup
