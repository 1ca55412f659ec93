/*
 * Shows the held keys in their slots and runs the won key through a chain of tweens: grow, fly,
 * land. Each stage starts the next from its completion callback. Landing leads to the leaderboard,
 * either directly or by way of the gift box.
 */
#include "game/core/results/key_collection.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {
namespace {

constexpr float kGrowTime = 0.5f;
constexpr float kGrownScale = 1.5f;
constexpr float kFlightTime = 1;
constexpr float kLandedScale = 0.45f;
constexpr float kMergeTime = 0.35f;
constexpr float kBoxAppearsAfter = 0.3f;
constexpr float kPauseAfterKey = 0.25f;
constexpr float kPauseAfterBox = 1;

}  // namespace

void KeyCollection::OnStart() {
    // The clamp keeps the loop below within the three slots, whatever count the save holds.
    const int held = std::clamp(SaveData::Instance().GetKeysCount(), 0, SaveData::kKeysForGift);
    if (held == SaveData::kKeysForGift) {
        ShowGiftBox();
    } else {
        for (int i = 0; i < held; ++i) Slots()[i]->sprite = goldenKeySprite;
    }
    // With one key held, the next one flies to index 1, the second slot. With three held the
    // remainder is 0, which keeps the index valid.
    currentTargetKeyImage = Slots()[held % SaveData::kKeysForGift];
}

void KeyCollection::PlayerGetKey() {
    if (headerBox) headerBox->SetActive(true);
    key->SetActive(true);
    StartTween(*key, kGrowTime).ScaleTo(Vec3(kGrownScale)).With(scaleEase).OnComplete([this] {
        FlyToSlot();
    });
}

void KeyCollection::FlyToSlot() {
    StartTween(*key, kFlightTime)
        .ScaleTo(Vec3(kLandedScale))
        .MoveTo(currentTargetKeyImage->Position())
        .With(scaleEase)
        .OnComplete([this] { OnKeyLanded(); });
}

void KeyCollection::OnKeyLanded() {
    key->SetActive(false);
    currentTargetKeyImage->sprite = goldenKeySprite;
    // The save already counts the key that has just landed, so the third key gives exactly three
    // here.
    if (SaveData::Instance().GetKeysCount() == SaveData::kKeysForGift) {
        StartRoutine(MergeIntoGiftBox());
    } else {
        OpenLeaderboardWithDelay(kPauseAfterKey);
    }
}

Routine KeyCollection::MergeIntoGiftBox() {
    // An active layout group sets the positions of its children, and would work against the tweens
    // that move the outer slots.
    target02->Owner().Parent()->Require<LayoutGroup>().SetEnabled(false);
    for (const Image* outer : {target01.Pointer(), target03.Pointer()}) {
        StartTween(outer->Owner(), kMergeTime).LocalMoveTo(target02->Owner().LocalPosition());
    }
    // The box appears at 0.3 s, just before the 0.35 s merge ends, so the slots vanish as they
    // meet.
    co_await Seconds(kBoxAppearsAfter);

    transitionsVfx->Emit(1);
    transitionsVfx->Owner().Child(0).Require<ParticleEffect>().Emit(1);
    ShowGiftBox();
    OpenLeaderboardWithDelay(kPauseAfterBox);
}

void KeyCollection::ShowGiftBox() {
    for (Image* slot : Slots()) slot->SetEnabled(false);
    boxGift->Owner().SetActive(true);
    boxGift->SetEnabled(true);
}

void KeyCollection::OpenLeaderboard() {
    GameData::instance->SetUIPanelState(GameData::kResultBoard);
    LevelLoader::instance->LoadMenuScene(MenuScene::Leaderboard);
}

}  // namespace dustup
