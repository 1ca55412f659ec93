#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/panel_style.h"
#include "game/economy/catalogue/item_template.h"
#include "game/menus/dialogs/dialog_resources.h"

namespace dustup {

class Button;
class GiftItemPlacer;
class Image;
class Text;
class UICollectionVFX;

/// The gift boxes that three keys buy. Three may be opened, and three more for each of two videos. Each prize
/// is stored as its box opens, and the first spends the keys in the same frame; the coins' flight only shows
/// them.
/// A box is a button on a `Panel`. Its first child is its icon, and its second holds the coins that fly.
class LuckyBoxPanel : public Component {
public:
    static constexpr std::string_view UI_DIR = kToastResource;
    static constexpr int kBoxesARound = 3;
    static constexpr int kMostVideos = 2;
    /// Each is paid at most once a visit.
    static constexpr std::array coinAmounts{50, 100, 150, 200, 250, 300, 350, 400, 450};

    Ref<GameObject> adButton;
    Ref<GameObject> videoButton;
    Ref<GameObject> noThanks;
    Ref<GameObject> doneButton;  ///< Takes the place of both when there is nothing more to offer.
    Ref<Text> boxesLeftText;
    Ref<GiftItemPlacer> giftItemPlacer;
    Ref<GameObject> luckyBoxParent;
    Ref<GameObject> figureParent;  ///< Shows a won skin over the boxes.
    PanelStyle openedStyle;
    SpritePtr goo;
    SpritePtr coin;

    /// A box has been opened, and holds that many coins, or a skin for 0.
    Event<GameObject&, int> BoxOpened;

    void BoxClicked(Image& img);
    void GiveGrant(Image& img);
    void GrantSkin(Image& point);
    void GrantCoin(Image& img);
    /// Null if the player owns them all.
    ItemTemplatePtr GetRandomLuckySkin() const;

    void WatchRewardedVideoClicked();
    /// Starts another round of three.
    void ResetGrantHistory();
    void ActiveButtonContent();
    void DisactiveButtonContent();

    void ExitGiftScene();
    void DisactiveButtons();

    void OnStart() override;
    void Update() override;

private:
    bool DrawSkin() const;
    int DrawCoins();
    void ShowOpened(GameObject& box) const;
    void ShowChoices();

    Ref<UICollectionVFX> uICollectionVFX;
    int counter = 0;         ///< Boxes opened in this round,
    int openBoxCounter = 0;  ///< and in this visit.
    int resetCounter = 0;
    bool isSkinGranted = false;
    std::vector<int> prizes;
};

}  // namespace dustup
