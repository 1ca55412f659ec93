/*
 * Keeps one tab open by closing all before it opens another, with a tab's grid, hue and size
 * changed together. Tabs answer through the press event added in `OnCreate`, except the weapon
 * tab.
 */
#include "game/economy/shop/shop_pages.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/panel.h"
#include "game/core/save/game_data.h"
#include "game/economy/shop/shop_item_maps.h"

namespace dustup {
namespace {

void Show(const ShopPages::Tab& tab, bool open, const ShopPages::TabLook& look) {
    tab.grid->Owner().SetActive(open);
    tab.button->style.hue = look.hue;
    tab.button->Frame().SetSize(look.size);
}

}  // namespace

void ShopPages::OnCreate() {
    // A disabled component does not register as the singleton either.
    if (!IsEnabled()) return;
    Singleton::OnCreate();
    for (const auto& [kind, tab] : tabs) {
        if (kind == Item::weapon) continue;
        Event<>& pressed = tab.button->Owner().Add<ShopCategoryPressEvent>().OnPressAction;
        // `opened` is the handler's own copy, as it runs long after the loop's `kind` is gone.
        pressed.Subscribe(this, [this, opened = kind] {
            CategoryButtonClicked();
            Open(opened);
        });
    }
}

void ShopPages::OnStart() {
    CategoryButtonClicked();
    // The weapon shop leaves here, before the badges are set.
    if (OnWeaponShop) return Weapon_CategoryClicked();
    Solid_CategoryClicked();
    FixNotificationIcons();
}

void ShopPages::CategoryButtonClicked() const {
    ShopItemMaps::Instance().DisableButtons();
    for (const auto& [kind, tab] : tabs) Show(tab, false, normalLook);
}

void ShopPages::Open(Item kind) const {
    const Tab& tab = TabOf(kind);
    Show(tab, true, activeLook);
    if (!tab.badge) return;
    tab.badge->SetActive(false);
    // Stored as 0, so that `FixNotificationIcons`, which lights a badge at 1, leaves it dark until
    // the state is set again.
    GameData::instance->SetSkinNotificationState(kind, 0);
}

void ShopPages::FixNotificationIcons() const {
    for (const auto& [kind, tab] : tabs) {
        if (tab.badge) tab.badge->SetActive(GameData::instance->GetSkinNotificationState(kind) == 1);
    }
}

}  // namespace dustup
