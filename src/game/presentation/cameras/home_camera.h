#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Keeps its virtual camera on the player under the home overlay, and gives way when the round begins.
class HomeCamera : public Component {
public:
    void OnStart() override;
};

}  // namespace dustup
