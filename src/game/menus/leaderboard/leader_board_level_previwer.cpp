/*
 * Fills the level card from the saved round data as soon as it starts, then plays the win or lose
 * effects. The reward slots have two paths: one draws them at once, the other is a routine that
 * shrinks them away and grows the new set one by one. Both end in the same hide and show helpers,
 * so a slot looks the same either way. Unlocking the map is a separate entry, and the lock's
 * current parent records whether it has already fallen.
 */
#include "game/menus/leaderboard/leader_board_level_previwer.h"

#include "engine/base/lists.h"
#include "engine/base/parse.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/platform/prefs.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/round/game_speed.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/rewards/grant_manager.h"
#include "game/presentation/fly_ins/grant_collection_vfx.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

// Stages beyond this reuse its picture and score. With the extra picture for a finished game, that
// takes 12 previews and 11 expected scores.
constexpr int kLastPreviewStage = 10;
constexpr float kConfettiDelay = 0.5f;

constexpr float kIconScaleTime = 0.3f;
constexpr float kEmptyRowTime = 0.4f;
constexpr float kTimePerIcon = 0.2f;

constexpr float kLockTilt = -30;
constexpr float kLockFallTime = 2;
constexpr Vec3 kBelowScreen{0, -1500, 0};

/// The amounts of items are running totals, and the player wants to know how many are new.
int CountToShow(const LockItems::Data& reward) {
    const Item kind = LockItems::UnlockedKind(reward.ID);
    const int unlocked = kind == Item::none ? 0 : SaveData::Instance().GetUnlockedCountOnType(kind);
    // With a total of 5 and 3 already unlocked, the slot shows 2. When both are 5 the difference
    // would be 0, so the whole total is shown instead. A reward of no unlockable kind counts 0 as
    // unlocked and shows its full amount.
    return unlocked == reward.amount ? reward.amount : std::abs(reward.amount - unlocked);
}

}  // namespace

void LeaderBoardLevelPreviwer::OnCreate() { GameSpeed::Instance().SetNormal(); }

void LeaderBoardLevelPreviwer::OnStart() {
    ShowLevel();
    earnedCoinText->SetNumber(GameData::instance->earnedCoins);
    SetPlayerScore(SaveData::Instance().GetPreviousScore() + 1);
    ShowPreview();
    SetUnlockedItems();

    if (GameData::instance->isWon) {
        CallAfter(kConfettiDelay, &LeaderBoardLevelPreviwer::PlayWinConfetti);
    } else {
        SoundManager::instance->Play("Lose");
    }
}

void LeaderBoardLevelPreviwer::ShowLevel() {
    levelName->SetText(fmt::format("LEVEL {}", GameData::instance->GetPlayerLevel()));
}

void LeaderBoardLevelPreviwer::SetPlayerScore(int score) {
    // After a loss the card shows 0, whatever score was passed in.
    playerScoreText->SetNumber(GameData::instance->isWon ? score : 0);
}

void LeaderBoardLevelPreviwer::ShowPreview() {
    const int playerStage = std::clamp(GameData::instance->GetPlayerStage(), 0, kLastPreviewStage);
    expectedScoreText->SetNumber(expectedScores.at(playerStage));
    // Only the picture changes for a finished game. The expected score above still follows the
    // stage.
    previewImage->sprite =
        Prefs::Get().GetInt(GameData::kGameFinishedKey) == 1 ? previews.back() : previews.at(playerStage);
}

void LeaderBoardLevelPreviwer::PlayWinConfetti() {
    winVfx->Play();
    SoundManager::instance->Play("Win");
}

// --- The reward row ---

void LeaderBoardLevelPreviwer::SetUnlockedItems() {
    HideRewards();
    const std::vector<LockItems::Data>& rewards = grantManager->GetUnlockableItems();
    for (int slot = 0; slot < Count(rewards); ++slot) ShowReward(slot, rewards[slot]);
}

Routine LeaderBoardLevelPreviwer::UpdateUnlockItems() {
    // A copy, because the routine is suspended between icons and must keep drawing the set it
    // started with.
    const std::vector<LockItems::Data> rewards = grantManager->GetUnlockableItems();
    // Scales the slot, not just the icon, so the amount text goes with it if it sits in the same
    // slot. The tweens and the waits below both use real time, which keeps them in step at any
    // game speed.
    const auto scale = [this](int slot, Vec3 size) {
        StartTween(*grantImages[slot]->Owner().Parent(), kIconScaleTime)
            .ScaleTo(size)
            .With(Ease::OutQuad)
            .InRealTime();
    };

    // Every slot shrinks, filled or not. The wait of 0.4 s outlasts the 0.3 s tween, so the slots
    // are hidden only once they have reached zero.
    for (int slot = 0; slot < Count(grantImages); ++slot) scale(slot, kZero);
    co_await RealSeconds(kEmptyRowTime);
    HideRewards();

    for (int slot = 0; slot < Count(rewards); ++slot) {
        // The slot is switched on while its scale is still zero, so it grows from nothing. The
        // next one starts after 0.2 s, before this one has finished its 0.3 s.
        ShowReward(slot, rewards[slot]);
        scale(slot, kOne);
        co_await RealSeconds(kTimePerIcon);
    }
}

void LeaderBoardLevelPreviwer::HideRewards() {
    for (const Image* icon : grantImages) icon->Owner().Parent()->SetActive(false);
}

void LeaderBoardLevelPreviwer::ShowReward(int slot, const LockItems::Data& reward) {
    grantImages.at(slot)->sprite = reward.icon;
    grantImages[slot]->Owner().Parent()->SetActive(true);
    // The two lists are matched by index, so each slot needs its icon and its amount at the same
    // position.
    grantAmounts[slot]->SetNumber(CountToShow(reward));
    grantAmounts[slot]->Owner().SetActive(reward.amount != 0);
}

// --- A full bar ---

void LeaderBoardLevelPreviwer::UnlockMap() {
    GameData::instance->UpdateUnlockStage();
    // A fallen lock is a child of the canvas, so a second full bar does not drop it again.
    if (lockImage->Owner().Parent() != canvas) DropLock();
    PlayVfx();

    auto& flyIns = grantManager->Require<GrantCollectionVFX>();
    if (grantManager->Grants(GrantManager::COIN_KEY)) flyIns.StartPlayGrantedCoinsCollectVfx();
    if (grantManager->Grants(GrantManager::GOIN_KEY)) flyIns.StartPlayGrantedGoinsCollectVfx();
}

void LeaderBoardLevelPreviwer::DropLock() {
    GameObject& lock = lockImage->Owner();
    // Has to come before the lock changes parent, since afterwards its parent is the canvas and
    // the shade can no longer be reached from it.
    if (auto* shade = lock.Parent()->Get<Image>()) shade->SetEnabled(false);
    lockImage->sprite = openenLockSprite;
    lock.SetParent(canvas);
    lock.SetLocalRotation(Euler(0, 0, kLockTilt));
    StartTween(lock, kLockFallTime).LocalMoveTo(kBelowScreen).With(dropEase);
}

void LeaderBoardLevelPreviwer::PlayVfx() { unlockVfx->Play(); }

void LeaderBoardLevelPreviwer::LevelUp() {
    // Text that is not a whole number does nothing.
    if (const auto levels = ParseInteger<int>(fakeLevel->String()))
        Require<ProgressbarManager>().FakeLevelUp(*levels);
}

void LeaderBoardLevelPreviwer::TestLock() {
    LogInfo("Stage: {}", GameData::instance->GetPlayerStage());
    DropLock();
}

}  // namespace dustup
