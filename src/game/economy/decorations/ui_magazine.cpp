/*
 * Wires the store's back button and the video that pays goin. Pressing the video button only asks
 * for the video; the payment comes from the reward callback registered in OnStart. The other two
 * callbacks switch the waiting mark on that button on and off.
 */
#include "game/economy/decorations/ui_magazine.h"

#include "engine/ui/controls/button.h"
#include "game/core/flow/level_loader.h"
#include "game/core/round/game_speed.h"
#include "game/core/save/bank.h"
#include "game/core/save/game_data.h"
#include "game/menus/dialogs/dialog_resources.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"
#include "game/presentation/fly_ins/goin_collection_vfx.h"

namespace dustup {

void UIMagazine::OnStart() {
    GameSpeed::Instance().SetNormal();
    SpawnDialog(kToastResource);
    backBtn->onClick.Subscribe(this, [] { LevelLoader::instance->LoadRoomScene(); });
    AdsController::instance->Offer(RewardedType::Plus100Goin, *this,
                                   {.wait = [this] { DisactiveButtonContent(); },
                                    .restore = [this] { ActiveButtonContent(); },
                                    .reward = [this] { GrantVideoGoin(); }});
}

void UIMagazine::GrantVideoGoin() {
    // In the frame of the video's reward, so that a game killed while it flies keeps it.
    GameData::instance->UpdateGoin(kVideoGoin);
    // Raised after the goin is stored, because MagazineItemMaps answers by reading the new total
    // from GameData and deciding again whether the selection can be bought. Raised earlier, it
    // would read the old total.
    Bank::Instance().GoinChangeEvent.Raise();
    goinVfx->PlayGoinCollectVfx(kVideoGoin);
}

void UIMagazine::Watch100PlusGoinRewardedVideo() {
    AdsController::instance->ShowRewardedVideo(RewardedType::Plus100Goin);
}

void UIMagazine::ActiveButtonContent() { ShowWaitingMark(*goinButton, false); }
void UIMagazine::DisactiveButtonContent() { ShowWaitingMark(*goinButton, true); }

}  // namespace dustup
