#pragma once

#include <map>

#include "engine/ui/controls/button.h"
#include "engine/ui/panel_style.h"
#include "game/core/singleton.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

class Panel;
class ScrollView;

/// Lets a tab answer as the finger comes down, rather than as it lifts. Its object has a `Button`.
class ShopCategoryPressEvent : public Component {
public:
    Event<> OnPressAction;

    void OnCreate() override {
        Require<Button>().onPress.Subscribe(this, [this] { OnPressAction.Raise(); });
    }
};

/// The tabs of a shop, one for each kind of item, and their badges for what has been newly unlocked.
class ShopPages : public QuarnUtility::Singleton<ShopPages> {
public:
    struct Tab {
        Ref<ScrollView> grid;
        Ref<Panel> button;
        Ref<GameObject> badge;  ///< Solid skins and weapons have none.
    };
    struct TabLook {
        Hue hue;
        Vec2 size;
    };

    std::map<Item, Tab> tabs;  ///< Both shops have all seven.
    TabLook activeLook;
    TabLook normalLook;
    bool OnWeaponShop = false;

    void OnCreate() override;
    void OnStart() override;

    const Tab& TabOf(Item kind) const { return tabs.at(kind); }

    /// Closes every tab, and takes back the action that was on offer.
    void CategoryButtonClicked() const;
    // Each opens its tab, and clears its badge for good.
    void Solid_CategoryClicked() const { Open(Item::solidSkin); }
    void Monster_CategoryClicked() const { Open(Item::giantSkin); }
    void Occupation_CategoryClicked() const { Open(Item::peopleSkin); }
    void Exotic_CategoryClicked() const { Open(Item::exoticPeople); }
    void Weapon_CategoryClicked() const { Open(Item::weapon); }
    void Footballist_CategoryClicked() const { Open(Item::footballist); }
    void Halloween_CategoryClicked() const { Open(Item::halloween); }
    void FixNotificationIcons() const;

    ShopCategory currentActiveCategory() const { return ShopCategory::None; }
    void ChangeCategoryPage(ShopCategory /*category*/) {}

private:
    void Open(Item kind) const;
};

}  // namespace dustup
