#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/panel.h"

namespace dustup {

class Text;

/// One card of a shop's grid, for a skin, a weapon or a decoration. It only shows marks: the shop that
/// registers it subscribes to `OnPressAction` and decides what they are.
class UIShopButton : public Button {
public:
    bool MagazineButton = false;  ///< It belongs to the decoration store, and is priced in goin.
    bool Locked = false;          ///< The item cannot be bought yet.
    bool onExotic = false;        ///< The item is earned with videos, and has no price plate.
    bool Aquired = false;         ///< Owned or granted.

    Hue normalBackground;
    Hue lockedBackground;
    Hue selectedBackground;
    Hue equipedBackground;  ///< Equipped and selected.
    Hue aquiredBackground;  ///< Equipped, while another is selected.
    SpritePtr goinIcon;

    Ref<Panel> bgImage;
    Ref<Text> priceAmountText;
    Ref<Text> unlockLevelText;
    Ref<Image> coinGoinImage;
    Ref<GameObject> newImageObj;
    Ref<GameObject> priceBgObj;
    Ref<GameObject> videoMarkObj;  ///< Stands in for the price plate of an item that is `onExotic`.
    Ref<GameObject> lockObj;
    Ref<GameObject> equipedTickObj;
    Ref<GameObject> selectionRing;

    /// The middle of the card, over its face and under its marks. A model of size 1 there fills the card.
    Ref<GameObject> stand;
    Ref<GameObject> MyObj;  ///< The item's 3D copy.

    /// A finger has come down on it. Subscribers run in the order in which they subscribed.
    Event<> OnPressAction;

    /// Makes `figure` its `MyObj` and puts it on the stand, with the local pose that it has. From then on it
    /// scrolls, grows and is clipped with the card.
    void Carry(GameObject& figure);

    void SetPrice(int price, int unlockLevel);
    /// A card that is equipped, acquired or marked as new is never locked.
    void ControlLock(bool active);
    /// Shows or hides the new mark. Showing it unlocks the card.
    void RestrictNewImage(bool active);
    void EnablePriceBg();
    void DisablePriceBg();
    void SetBgColor(bool /*canBuy*/) {}

    bool Equiped() const { return equiped; }
    void SetEquiped(bool value);
    void ChangeToEquiped();

    bool Selected() const { return selected; }
    void SetSelected(bool value);
    void EnableSelected();
    void DisableSelected();
    void Resize(bool enlarge);

    void OnStart() override;
    void Press(const Finger& finger) override;
    void Release(const Finger& finger, bool onTarget) override;

private:
    void ShowBackground(bool highlighted);

    bool selected = false;
    bool equiped = false;
};

}  // namespace dustup
