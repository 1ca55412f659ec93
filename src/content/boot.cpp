/*
 * Fills the engine's singletons with the game's content, table by table, and then loads the first
 * scene. A table that fails to load throws out of here, with the steps before it already done.
 */
#include "content/boot.h"

#include "content/layers.h"
#include "content/scenes/scene_list.h"
#include "content/screens/dialogs.h"
#include "content/screens/flags.h"
#include "content/screens/kit/theme.h"
#include "content/sounds/sound_bank.h"
#include "content/tables/tables.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"
#include "game/core/flow/maps.h"

namespace dustup {

void BootGame(const BootOptions& options) {
    InstallLayers();
    InstallSounds();
    InstallCatalogue(DataTable::Load("data/skins.toml"), DataTable::Load("data/weapons.toml"));
    InstallDecorations(DataTable::Load("data/decorations.toml"));
    InstallUnlockLists(DataTable::Load("data/unlocks.toml"));
    InstallMissions(DataTable::Load("data/missions.toml"));
    InstallRivalNames(DataTable::Load("data/names.toml"));
    InstallFlags();
    InstallDialogs();
    Renderer::Get().backdrop = kit::kInk;

    // The list has to be set before the boot scene is loaded by its name from it.
    World::Get().SetSceneList(ListScenes(options));
    World::Get().LoadAtOnce(kBootScene);
}

}  // namespace dustup
