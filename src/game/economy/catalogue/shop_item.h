#pragma once

#include "engine/scene/component.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

/// What the catalogue says about a skin or weapon.
struct ItemRecord {
    int Price = 0;  ///< In coins. For people, giants and weapons it only orders the shelf.
    int UNIQUE_ID = 0;
    int index = 0;  ///< Its position in its kind's table.
    Item ItemType = Item::none;
    ShopCategory category = ShopCategory::None;
    float orderID = 0;    ///< Orders the halloween shelf.
    int UnlockLevel = 0;  ///< The level on its button.
    bool golden = false;  ///< Owned from the start, and never sold, claimed or worn by a bot.
    bool Female = false;  ///< Worn by the female body.
    bool RemoveOutline = false;
    Vec3 onUIoffset = kZero;  ///< From its grid button, in that one's units.
};

/// A 3D copy of a skin or weapon, sized for the shop. It has a record of its own, which the shop may change.
class ShopItem : public Component, public ItemRecord {
public:
    explicit ShopItem(const ItemRecord& record) : ItemRecord(record) {}

    bool IsPurchased = false;
    Ref<GameObject> targetButtonTransform;  ///< The grid button that it rides on.

    void OnCreate() override;
    void Update() override;

    /// Sets the outlines of its head pieces for its small size.
    void RemoveOutlineProperty();
};

}  // namespace dustup
