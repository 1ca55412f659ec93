/*
 * Runs a visit to the gift boxes, where each click draws a skin or coins, stores the prize and
 * spends the keys. counter limits the current round, while openBoxCounter runs through the whole
 * visit and sets the odds of a skin; a new round resets only the first. ShowChoices works out the
 * state of the boxes and buttons from these counters, so it has to run after they change.
 */
#include "game/economy/gifts/lucky_box_panel.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/save_data.h"
#include "game/economy/gifts/box_item.h"
#include "game/economy/gifts/gift_item_placer.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

constexpr float kFirstRoundSkinChance = 0.05f;
constexpr float kLaterSkinChance = 0.1f;
/// This box holds a skin if none before it did. No later one does.
constexpr int kSureSkinBox = 8;

constexpr Vec3 kFigureOffset{0, -0.75f, 0.5f};
constexpr float kFigureScale = 0.36f;
constexpr float kCoinScale = 2.5f;
constexpr float kPopSeconds = 0.35f;

GameObject& BoxOf(const Image& icon) { return *icon.Owner().Parent(); }

}  // namespace

void LuckyBoxPanel::OnStart() {
    SpawnDialog(UI_DIR);
    uICollectionVFX = Require<UICollectionVFX>();
    ShowChoices();

    AdsController::instance->Offer(RewardedType::GiftBox, *this,
                                   {.wait = [this] { DisactiveButtonContent(); },
                                    .restore = [this] { ActiveButtonContent(); },
                                    .reward = [this] { ResetGrantHistory(); }});

    // Leaving the game ends the visit, as leaving the scene does, whether a box was opened or not.
    const auto spendKeys = [] { SaveData::Instance().ResetLuckyKeys(); };
    // The flag is ignored, so coming back from a pause spends the keys as well as going into one.
    Application::Get().PauseChanged.Subscribe(this, [spendKeys](bool /*paused*/) { spendKeys(); });
    Application::Get().Quitting.Subscribe(this, spendKeys);
}

void LuckyBoxPanel::Update() {
    // With testButtons on, the space key starts a new round without a video, and does so even past
    // kMostVideos.
    if (Input::Get().KeyDown(Key::Space) && LevelLoader::instance->testButtons) ResetGrantHistory();
}

// --- Opening a box ---

void LuckyBoxPanel::BoxClicked(Image& img) {
    if (counter >= kBoxesARound) return;

    // Both counters rise before the draw, so DrawSkin sees the number of the box being opened,
    // starting from 1.
    ++counter;
    ++openBoxCounter;
    GiveGrant(img);
    ShowChoices();
}

void LuckyBoxPanel::GiveGrant(Image& img) {
    BoxOf(img).Require<Button>().interactable = false;
    if (DrawSkin()) {
        GrantSkin(img);
    } else {
        GrantCoin(img);
    }
    // In the frame of the prize, so that no save holds a prize together with the keys that paid for it.
    SaveData::Instance().ResetLuckyKeys();
}

// While no skin has come up, boxes 1 to 3 have a chance of 0.05 each and boxes 4 to 7 a chance of
// 0.1. Box 8 is certain, and box 9 holds coins.
bool LuckyBoxPanel::DrawSkin() const {
    if (isSkinGranted || openBoxCounter > kSureSkinBox) return false;
    if (openBoxCounter == kSureSkinBox) return true;
    return GameRandom().Chance(openBoxCounter <= kBoxesARound ? kFirstRoundSkinChance : kLaterSkinChance);
}

void LuckyBoxPanel::GrantSkin(Image& point) {
    // Set before the search, so if the player owns all the skins, this box and the later ones pay
    // coins without another search.
    isSkinGranted = true;
    const ItemTemplatePtr skin = GetRandomLuckySkin();
    if (!skin) return GrantCoin(point);

    SaveData::Instance().SaveItemGifted(skin->UNIQUE_ID);
    point.Owner().SetActive(false);
    ShowOpened(BoxOf(point));

    GameObject& figure = figureParent->SpawnChild(skin->prefab);
    figure.Require<ShopItem>().Destroy();
    figure.SetLocalScale(kZero);
    StartTween(figure, kPopSeconds).ScaleTo(Vec3(kFigureScale)).With(Ease::OutBack);
    auto& item = figure.Add<BoxItem>();
    // The icon was switched off above but still marks the spot where the figure stands.
    item.targetButtonTransform = point.Owner();
    item.onUIoffset = kFigureOffset;
    BoxOpened.Raise(BoxOf(point), 0);
}

ItemTemplatePtr LuckyBoxPanel::GetRandomLuckySkin() const {
    // A copy, so that erasing the owned skins leaves the placer's list whole.
    std::vector<ItemTemplatePtr> unowned = giftItemPlacer->allCharacters;
    std::erase_if(unowned,
                  [](const auto& skin) { return SaveData::Instance().HasPurchasedItem(skin->UNIQUE_ID); });
    return unowned.empty() ? nullptr : GameRandom().Pick(unowned);
}

void LuckyBoxPanel::GrantCoin(Image& img) {
    const int amount = DrawCoins();
    SaveData::Instance().AddScoredCoins(amount);
    GameObject& box = BoxOf(img);
    uICollectionVFX->SetVfxParent(box.Child(1));
    uICollectionVFX->GiftInit(amount);

    ShowOpened(box);
    img.sprite = coin;
    img.SetNativeSize();
    img.Owner().SetLocalScale(kZero);
    StartTween(img.Owner(), kPopSeconds).ScaleTo(Vec3(kCoinScale)).With(Ease::OutBack);
    BoxOpened.Raise(box, amount);
}

// Draws among the amounts not yet paid in this visit: after 50 and 300, seven of the nine remain.
// Three rounds of three boxes use up the nine at most. If further rounds are started, the first
// amount, 50, is paid again.
int LuckyBoxPanel::DrawCoins() {
    std::vector<int> unpaid(coinAmounts.begin(), coinAmounts.end());
    std::erase_if(unpaid, [this](int amount) { return Contains(prizes, amount); });
    // emplace_back returns the new element, so the amount is recorded as paid and returned in one
    // step.
    return prizes.emplace_back(unpaid.empty() ? coinAmounts.front() : GameRandom().Pick(unpaid));
}

void LuckyBoxPanel::ShowOpened(GameObject& box) const {
    Panel& face = box.Require<Panel>();
    face.style = openedStyle;
    // This sprite is also the mark of an opened box: ShowChoices keeps a box that has it closed to
    // clicks in later rounds.
    face.sprite = goo;
    // Moving a box changes the order of the children, so a box can't be told by its index.
    box.SetSiblingIndex(luckyBoxParent->ChildCount());  // Its coins burst over its neighbours.
}

// --- More boxes, or the way out ---

void LuckyBoxPanel::ShowChoices() {
    // After the first three boxes, the counters are 3 and 3 with no video used, so the video can
    // be pressed and the refusal shows beside it. In the third round, resetCounter is 2, so the
    // video is gone and the refusal stays until the last box; then only the done button is left.
    const bool roundIsOver = counter >= kBoxesARound;
    const bool hadFirstRound = openBoxCounter >= kBoxesARound;
    const bool hasVideos = resetCounter < kMostVideos;
    const bool isDone = roundIsOver && !hasVideos;

    boxesLeftText->SetNumber(kBoxesARound - counter);
    for (const GameObject* box : luckyBoxParent->Children())
        box->Require<Button>().interactable = !roundIsOver && box->Require<Panel>().sprite != goo;

    videoButton->SetActive(hadFirstRound && hasVideos);
    videoButton->Require<Button>().interactable = roundIsOver;  // Sooner, it would forfeit boxes.
    noThanks->SetActive(hadFirstRound && !isDone);
    doneButton->SetActive(isDone);
}

void LuckyBoxPanel::WatchRewardedVideoClicked() {
    AdsController::instance->ShowRewardedVideo(RewardedType::GiftBox);
}

// Leaves openBoxCounter, isSkinGranted and prizes alone, so the odds and the paid amounts carry on
// across rounds.
void LuckyBoxPanel::ResetGrantHistory() {
    counter = 0;
    ++resetCounter;
    ShowChoices();
}

void LuckyBoxPanel::ActiveButtonContent() { ShowWaitingMark(*adButton, false); }
void LuckyBoxPanel::DisactiveButtonContent() { ShowWaitingMark(*adButton, true); }

void LuckyBoxPanel::ExitGiftScene() {
    // The boxes are locked before the scene is left, so that no more can be opened on the way out.
    DisactiveButtons();
    LevelLoader::instance->ExitGiftScene();
}

void LuckyBoxPanel::DisactiveButtons() {
    for (const GameObject* box : luckyBoxParent->Children()) box->Require<Button>().interactable = false;
}

}  // namespace dustup
