#include "game/core/flow/loading_bg.h"

#include "game/core/flow/level_loader.h"
#include "game/core/flow/panel_loader.h"

namespace dustup {

void LoadingBG::ActivateScene() {
    LevelLoader& loader = *LevelLoader::instance;
    loader.loadType = LevelLoader::LoadType::Scene;

    // With nothing to activate, the wipe would stay closed for good.
    if (!loader.IsLoadPending()) PanelLoader::instance->FindEligibileScene(false);
    loader.StartActivateSceneCoroutine();
}

}  // namespace dustup
