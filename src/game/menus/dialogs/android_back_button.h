#pragma once

#include "game/core/persistent_manager.h"

namespace dustup {

/// Turns the back key into what it means on the screen that is showing.
class AndroidBackButton : public PersistentManager<AndroidBackButton> {
public:
    void Update() override;
};

}  // namespace dustup
