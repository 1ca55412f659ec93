/*
 * Decides what follows when the wipe has closed: the loader swaps scenes, or the hub opens a
 * pop-up over the present one.
 */
#include "game/core/flow/loading_bg.h"

#include "game/core/flow/level_loader.h"
#include "game/menus/hub/panel_manager.h"

namespace dustup {

void LoadingBG::ActivateScene() {
    LevelLoader& loader = *LevelLoader::instance;
    using LoadType = LevelLoader::LoadType;
    // Read and reset in one step, so a pop-up request cannot carry over to the next wipe.
    const LoadType wanted = std::exchange(loader.loadType, LoadType::Scene);

    // Without a hub no pop-up can open, so a request such as WeaponPanel is then treated as Scene.
    PanelManager* hub = PanelManager::instance;
    switch (hub ? wanted : LoadType::Scene) {
        case LoadType::Scene: return loader.ActivatePendingOrNextMap();
        case LoadType::WeaponPanel: return hub->LoadWeaponClaimPopup();
        case LoadType::SkinPanel: return hub->LoadSkinClaimPopup();
        case LoadType::HeroSkinPanel: return hub->LoadHeroSkinClaimPopup();
        case LoadType::RatingPanel: return hub->LoadRatingPanel();
    }
}

}  // namespace dustup
