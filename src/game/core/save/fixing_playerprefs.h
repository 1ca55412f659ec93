#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Repairs what older versions of the game left in the save.
class FixingPlayerprefs : public Component {
public:
    void OnCreate() override;
};

}  // namespace dustup
