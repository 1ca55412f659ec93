#pragma once

#include "game/core/singleton.h"
#include "game/menus/dialogs/dialog_resources.h"

namespace dustup {

class BalanceCounter;
class RectTransform;
class UICollectionVFX;
class VirtualCamera;

/// The coin header of a shop, with its video for 500 coins. The coins' `UICollectionVFX` is on its object.
/// Given a `MenuVcm`, it also runs a main menu from which the shop slides out as a drawer.
class PreGameUI : public QuarnUtility::Singleton<PreGameUI> {
public:
    static constexpr int kVideoCoins = 500;
    static constexpr std::string_view UI_DIR = kToastResource;

    Ref<BalanceCounter> headerCoinText;
    Ref<GameObject> adButton;  ///< Its last child is a waiting mark.

    // The main menu and the drawer.
    Ref<VirtualCamera> MenuVcm;  ///< Orthographic.
    float HorizontalSize = 5;    ///< Half the width that it must show.
    Ref<GameObject> mainMenu;
    Ref<GameObject> shopMenu;
    Ref<GameObject> shopCloseBtn;
    Ref<GameObject> boxMenu;
    Ref<RectTransform> title;  ///< Under the main menu's `CanvasGroup`.
    Ref<RectTransform> shopBtn;
    Ref<RectTransform> startBtn;
    bool GiftMenu = false;  ///< It opens on `boxMenu`.

    // Where they rest.
    float camera_main_height = 0;
    float camera_shop_height = 0;
    float titleOn_height = 0;
    float startBtnOn_height = 0;
    float shopBtnOn_width = 0;

    void OnCreate() override;
    void OnStart() override;

    void OnShopOpenButton();
    void OnShopCloseButton();
    void OpenGiftMenu();

    void WatchPlus500RewardedVideo();
    /// The video has paid: its coins are stored at once, and take off. The header counts up as they arrive.
    void StartIncreaseCoinsInShopScene();
    void DisactiveButtonContent() const;
    void ActiveButtonContent() const;

private:
    void LetMenuTakeInput(bool on) const;
    void Slide(RectTransform& widget, int axis, float to);
    Tween& SlideCamera(float height);

    Ref<UICollectionVFX> uiCollectionVFX;
};

}  // namespace dustup
