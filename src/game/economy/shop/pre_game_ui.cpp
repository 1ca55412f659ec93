/*
 * Runs the coin header with its rewarded video and, where a `MenuVcm` is set, the main menu with
 * the shop as a drawer. Opening and closing are mirrored slides of title, buttons and camera, one
 * second long. A video's coins go into the save first, then an event lets the shop recount, and
 * last they fly to the header. The video is offered only if a `UICollectionVFX` sits on the same
 * object.
 */
#include "game/economy/shop/pre_game_ui.h"

#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/button.h"
#include "game/core/save/bank.h"
#include "game/core/save/save_data.h"
#include "game/economy/shop/ui_shop_on_ratio.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

constexpr float kWideScreenHeadroom = 3;
constexpr float kGiftMenuDelay = 0.1f;
constexpr float kSlideSeconds = 1;
constexpr float kOutOfSight = 1500;
constexpr int kAcross = 0;
constexpr int kUpwards = 1;

}  // namespace

void PreGameUI::OnCreate() {
    Singleton::OnCreate();
    uiCollectionVFX = Get<UICollectionVFX>();
    // Without a camera there is no drawer, so neither the lens nor `shopBtn` is needed.
    if (!MenuVcm) return;

    const float aspect = Screen::Get().FrameAspect();
    // The orthographic size is half the height, so dividing half the width by the aspect keeps the
    // width fixed: 5 at an aspect of 0.5 gives 10, and 10 * 0.5 is 5 again. Frames wider than
    // `kWideAspect` get 3 more.
    MenuVcm->lens.orthographicSize =
        HorizontalSize / aspect + (aspect > kWideAspect ? kWideScreenHeadroom : 0);
    shopBtn->Require<Button>().onClick.Subscribe(this, &PreGameUI::OnShopOpenButton);
}

void PreGameUI::OnStart() {
    SpawnDialog(UI_DIR);
    if (GiftMenu) CallAfter(kGiftMenuDelay, &PreGameUI::OpenGiftMenu);
    if (!uiCollectionVFX) return;

    uiCollectionVFX->headerCoinText = headerCoinText;
    AdsController::instance->Offer(RewardedType::Plus500, *this,
                                   {.wait = [this] { DisactiveButtonContent(); },
                                    .restore = [this] { ActiveButtonContent(); },
                                    .reward = [this] { StartIncreaseCoinsInShopScene(); }});
}

// --- The drawer ---

void PreGameUI::OnShopOpenButton() {
    LetMenuTakeInput(false);
    Slide(*title, kUpwards, kOutOfSight);
    Slide(*shopBtn, kAcross, -kOutOfSight);
    Slide(*startBtn, kUpwards, -kOutOfSight);
    // The close button is switched on only when the camera has arrived, not while things still
    // slide.
    SlideCamera(camera_shop_height).OnComplete([this] { shopCloseBtn->SetActive(true); });
    shopMenu->SetActive(true);
}

void PreGameUI::OnShopCloseButton() {
    shopCloseBtn->SetActive(false);
    LetMenuTakeInput(true);
    Slide(*title, kUpwards, titleOn_height);
    Slide(*shopBtn, kAcross, shopBtnOn_width);
    Slide(*startBtn, kUpwards, startBtnOn_height);
    SlideCamera(camera_main_height);
}

void PreGameUI::OpenGiftMenu() {
    mainMenu->SetActive(false);
    shopMenu->SetActive(true);
    shopMenu->Child(0).SetActive(false);
    boxMenu->SetActive(true);
}

void PreGameUI::LetMenuTakeInput(bool on) const {
    CanvasGroup& mainMenuCanvasGroup = *title->Owner().GetInParents<CanvasGroup>();
    mainMenuCanvasGroup.interactable = mainMenuCanvasGroup.touchable = on;
}

void PreGameUI::Slide(RectTransform& widget, int axis, float to) {
    // Closing gives the menu its input back at once, so a new slide can start halfway through an
    // old one. The old one must go, or both would write the position.
    CancelTweens(widget.Owner());
    const Vec2 from = widget.AnchoredPosition();
    StartTween(widget.Owner(), kSlideSeconds).Value(from[axis], to, [&widget, from, axis](float value) {
        Vec2 position = from;
        position[axis] = value;
        widget.SetAnchoredPosition(position);
    });
}

Tween& PreGameUI::SlideCamera(float height) {
    CancelTweens(MenuVcm->Owner());
    return StartTween(MenuVcm->Owner(), kSlideSeconds).LocalMoveYTo(height);
}

// --- Coins for a video ---

void PreGameUI::WatchPlus500RewardedVideo() {
    AdsController::instance->ShowRewardedVideo(RewardedType::Plus500);
}

void PreGameUI::StartIncreaseCoinsInShopScene() {
    // In the frame of the video's reward, so that a game killed while they fly keeps them.
    SaveData::Instance().AddScoredCoins(kVideoCoins);
    // `ShopItemMaps` answers this by reading the balance from the save, so the coins must be
    // stored first.
    Bank::Instance().GoldChangeEvent.Raise();
    uiCollectionVFX->StartCollectingTriple3(false, kVideoCoins);
}

void PreGameUI::DisactiveButtonContent() const { ShowWaitingMark(*adButton, true); }

void PreGameUI::ActiveButtonContent() const { ShowWaitingMark(*adButton, false); }

}  // namespace dustup
