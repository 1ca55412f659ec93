/*
 * Puts a figure of the equipped skin, or of a given one, on the congratulation display, animates
 * it and hands it to the panel manager. An id without a skin leaves the display unchanged.
 */
#include "game/economy/claims/ui_trophy_character.h"

#include "engine/animation/animator.h"
#include "game/core/save/save_data.h"
#include "game/menus/hub/panel_manager.h"

namespace dustup {

void UITrophyCharacter::LoadTropheyCharacter() { InitTrophyCharacter(SaveData::Instance().GetCurrentSkin()); }

void UITrophyCharacter::InitTrophyCharacter(int skinId) {
    const ItemTemplatePtr skin = FindTrophyCharacter(skinId);
    if (!skin) return;

    GameObject& figure = CharacterPoint->Parent()->SpawnChild(skin->prefab);
    figure.Require<ShopItem>().Destroy();
    // Copying the local transform works because the figure was spawned under the parent of
    // `CharacterPoint`.
    figure.SetLocalTransform(CharacterPoint->LocalTransform());

    auto& animator = figure.Add<Animator>();
    animator.timebase = Timebase::Real;
    animator.SetController(TropheyA);
    animator.BindBone(0, figure);
    PanelManager::instance->SetCongratCharacter(figure);
}

ItemTemplatePtr UITrophyCharacter::FindTrophyCharacter(int skinId) {
    // `FindItemTemplate` searches the weapon folder too, so weapon ids are turned away first.
    return IsWeaponId(skinId) ? nullptr : FindItemTemplate(skinId);
}

}  // namespace dustup
