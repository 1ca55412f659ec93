#pragma once

#include "game/core/flow/level_loader.h"

namespace dustup {

/// Opens the wipe whenever its pop-up appears, so that a claim is never left hidden behind it.
class ClaimPanels : public Component {
public:
    void OnEnable() override { LevelLoader::instance->DisactiveLoading(); }
};

}  // namespace dustup
