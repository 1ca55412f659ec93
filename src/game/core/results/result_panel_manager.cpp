/*
 * Shows the round's coins and keys, then takes the player onwards. Either button leads to
 * `CollectAndLeave`, which sends the coins flying; the flight's callback starts the counter
 * rolling down, and `LeaveResults` follows after a short pause. The choice of button is kept in
 * `GameData::goingHome` until then.
 */
#include "game/core/results/result_panel_manager.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/flow/maps.h"
#include "game/core/results/lucky_keys.h"
#include "game/core/save/game_data.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/counter_roll.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

constexpr float kPauseBeforeLeaving = 0.25f;

}  // namespace

void ResultPanelManager::OnStart() {
    currentCoinsText->SetNumber(GameData::instance->earnedCoins);
    ShowLuckyKeys(keys, goldenKey, *threeKeysBox);

    auto& flyIn = Require<UICollectionVFX>();
    PanelManager::instance->OfferTripleCoins(*tripleXButton, flyIn, *currentCoinsText);
    // Set when the tripled coins arrive, not when the video is requested. `LeaveResults` reads it
    // to choose the way out.
    flyIn.TripleCoinsArrived.Subscribe(this, [this] { isRewardedAdWatched = true; });
}

void ResultPanelManager::WatchTripeXRewardedVideo() {
    AdsController::instance->ShowRewardedVideo(RewardedType::TripleX);
}

void ResultPanelManager::CollectAndLeave(bool home) {
    // The exchange disables the button and tells whether it was enabled, so a second press of
    // either button does nothing.
    if (!std::exchange(nextButton->interactable, false)) return;
    GameData::instance->goingHome = home;
    tripleXButton->SetActive(false);

    // Without coins there is no flight to wait for, so the panel leaves at once.
    if (GameData::instance->earnedCoins == 0) {
        LeaveResults();
    } else {
        Require<UICollectionVFX>().PlayEarnedCoinsVfx([this] { StartReducingNumber(); });
    }
}

Routine ResultPanelManager::Reduce() {
    co_await RollCounter(currentCoinsText, GameData::instance->earnedCoins, 0);
    CallAfter(kPauseBeforeLeaving, &ResultPanelManager::LeaveResults);
}

void ResultPanelManager::LeaveResults() {
    LevelLoader& loader = *LevelLoader::instance;
    // The order is the priority: a waiting gift scene comes first, then the next map after a
    // tripled reward, and only then the home button's choice.
    if (loader.GiftScene()) {
        loader.LoadGiftScene();
    } else if (isRewardedAdWatched) {
        loader.ActivatePendingOrNextMap();
    } else if (GameData::instance->goingHome) {
        loader.SetIndex(kBootScene);
        loader.LoadLevel(true);
    } else {
        Owner().SetActive(false);
        PanelManager::instance->ContinueChain();
    }
}

}  // namespace dustup
