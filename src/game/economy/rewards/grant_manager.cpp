/*
 * Builds the rewards of a progress bar into grantData, and later pays them from the same list.
 * GrantCoin has to be the first step because it replaces the list, while the others append to it.
 * Grants, AmountOf and GrantItems work on whatever was built last, so a list must be built before
 * it is paid.
 */
#include "game/economy/rewards/grant_manager.h"

#include "engine/base/lists.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/menus/hub/panel_manager.h"

namespace dustup {
namespace {

// Coins rise by a step at sessions 9, 19, 29 and so on.
constexpr int kCoinStep = 100;
constexpr int kMostCoins = 700;
constexpr int kSessionsPerCoinStep = 10;

constexpr int kGoin = 150;
constexpr int kSessionsPerGoin = 8;
constexpr int kSessionsPerBox = 4;

}  // namespace

const std::vector<LockItems::Data>& GrantManager::GetUnlockableItems() {
    // Read before the steps run, since they all take the session from here.
    barSession = GameData::instance->GetBarSession();
    CheckUnlockItem();
    GrantOtherItems();
    return grantData;
}

void GrantManager::CheckUnlockItem() {
    GrantCoin(barSession);
    GrantGoin(barSession);
    GrantMisteryBox(barSession);
}

void GrantManager::GrantCoin(int session) {
    // Session 0 gives 1 step, or 100 coins, session 9 gives 200, and session 59 reaches the cap of
    // 7 steps, or 700. The lower bound keeps a negative session at one step.
    const int steps = std::clamp(1 + (session + 1) / kSessionsPerCoinStep, 1, kMostCoins / kCoinStep);
    grantData = {{COIN_KEY, coinSprite, steps * kCoinStep}};
}

void GrantManager::GrantGoin(int session) {
    // Sessions 8, 16 and so on. The first test is needed because 0 is also a multiple of 8.
    if (session > 0 && session % kSessionsPerGoin == 0) grantData.push_back({GOIN_KEY, goinSprite, kGoin});
}

void GrantManager::GrantMisteryBox(int session) {
    // The rhythm follows the mystery counter, not the session, which only rules out the first bar.
    if (session > 0 && GameData::instance->GetMisteryCounter() % kSessionsPerBox == 0) {
        grantData.push_back({MISTERY_BOX_KEY, misteryBoxSprite});
    }
}

void GrantManager::GrantOtherItems() {
    const auto& lists = GameData::instance->lockItems;
    // A session beyond the last list adds no unlocks, and the other rewards still stand.
    if (barSession < 0 || barSession >= Count(lists)) return;
    for (LockItems::Data& entry : lists[barSession]->PrepareData()) grantData.push_back(std::move(entry));
}

bool GrantManager::Grants(std::string_view key) const {
    return AnyOf(grantData, [key](const LockItems::Data& entry) { return entry.ID == key; });
}

int GrantManager::AmountOf(std::string_view key) const {
    int amount = 0;
    for (const LockItems::Data& entry : grantData) {
        if (entry.ID == key) amount += entry.amount;
    }
    return amount;
}

void GrantManager::GrantItems() {
    for (const LockItems::Data& entry : grantData) {
        if (entry.ID == COIN_KEY) {
            SaveData::Instance().AddScoredCoins(entry.amount);
        } else if (entry.ID == GOIN_KEY) {
            GameData::instance->UpdateGoin(entry.amount);
        } else {
            // Takes the mystery box entry as well as the level's unlocks.
            GameData::instance->ApplyUnlock(entry);
        }
    }
    // The flags are only raised here; GrantPanelSetup lowers them once the box is opened or the
    // new map's panel is closed.
    if (Grants(MISTERY_BOX_KEY)) PanelManager::instance->isMisteryBox = true;
    if (Grants(LockItems::kStageId)) PanelManager::instance->isNewStage = true;
}

}  // namespace dustup
