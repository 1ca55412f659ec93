/*
 * Turns the state of one shop card into what the player sees: marks, background colour, ring and
 * size. The setters change flags such as equipped, acquired and locked, and ShowBackground derives
 * one colour from them, so a flag that is set alone leaves the old colour standing until
 * ShowBackground runs again.
 */
#include "game/economy/shop/ui_shop_button.h"

#include "engine/ui/text.h"

namespace dustup {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kResizeSeconds = 0.16f;

}  // namespace

void UIShopButton::OnStart() {
    if (MagazineButton) coinGoinImage->sprite = goinIcon;
}

void UIShopButton::Carry(GameObject& figure) {
    MyObj = figure;
    figure.SetParent(stand, GameObject::Keep::LocalPose);
}

// --- Marks ---

void UIShopButton::SetPrice(int price, int unlockLevel) {
    priceAmountText->SetNumber(price);
    unlockLevelText->SetText(fmt::format("Level {}", unlockLevel));
}

void UIShopButton::ControlLock(bool active) {
    if (equiped) return;
    Locked = active && !Aquired && !newImageObj->IsActiveSelf();
    lockObj->SetActive(Locked);
    ShowBackground(selected);
}

void UIShopButton::RestrictNewImage(bool active) {
    newImageObj->SetActive(active);
    // Hiding the mark later does not bring the lock back; that takes a new call of
    // ControlLock(true).
    if (active) ControlLock(false);
}

void UIShopButton::EnablePriceBg() {
    if (!equiped && !Aquired) (onExotic ? videoMarkObj : priceBgObj)->SetActive(true);
}

void UIShopButton::DisablePriceBg() {
    priceBgObj->SetActive(false);
    videoMarkObj->SetActive(false);
}

void UIShopButton::SetEquiped(bool value) {
    equiped = value;
    equipedTickObj->SetActive(value);
}

void UIShopButton::ChangeToEquiped() {
    SetEquiped(true);
    Aquired = true;
    // Comes after both flags, because the colour is read from them: the card now takes
    // aquiredBackground, not normalBackground.
    ShowBackground(false);
}

void UIShopButton::ShowBackground(bool highlighted) {
    Hue& hue = bgImage->style.hue;
    if (highlighted) {
        hue = equiped ? equipedBackground : selectedBackground;
    } else {
        // Equipped outranks locked: with both flags set, the card shows aquiredBackground.
        hue = equiped ? aquiredBackground : Locked ? lockedBackground : normalBackground;
    }
}

// --- Selection ---

void UIShopButton::SetSelected(bool value) {
    // exchange stores the new value and yields the old one, so a repeated call neither restarts
    // the tween nor touches the ring.
    if (std::exchange(selected, value) == value) return;
    selectionRing->SetActive(value);
    Resize(value);
}

void UIShopButton::EnableSelected() {
    SetSelected(true);
    ShowBackground(true);
    DisablePriceBg();
}

void UIShopButton::DisableSelected() {
    SetSelected(false);
    ShowBackground(false);
    EnablePriceBg();
}

void UIShopButton::Resize(bool enlarge) {
    // A resize still under way is dropped first, or a quick select and deselect would leave two
    // tweens pulling at the same scale.
    CancelTweens(Owner());
    StartTween(kResizeSeconds).ScaleTo(Vec3(enlarge ? kSelectedScale : 1)).With(Ease::OutBack).InRealTime();
}

void UIShopButton::Press(const Finger& finger) {
    Button::Press(finger);
    OnPressAction.Raise();
    ShowBackground(true);
}

void UIShopButton::Release(const Finger& finger, bool onTarget) {
    Button::Release(finger, onTarget);
    if (!onTarget) ShowBackground(false);
}

}  // namespace dustup
