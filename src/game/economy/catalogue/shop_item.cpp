/*
 * Sizes a shop figure by its category when it is created, then keeps it on its grid button each
 * frame for as long as it has one.
 */
#include "game/economy/catalogue/shop_item.h"

#include "game/presentation/effects/outline_remover.h"

namespace dustup {
namespace {

constexpr float kSkinScale = 0.25f;
constexpr float kSkinDrop = -0.6f;
constexpr float kWeaponEnlargement = 1.5f;

}  // namespace

void ShopItem::OnCreate() {
    if (RemoveOutline) RemoveOutlineProperty();

    if (category == ShopCategory::Skin) {
        // A skin's scale is replaced, whereas a weapon's own scale is multiplied, so a weapon at 2
        // becomes 3.
        Owner().SetLocalScale(Vec3(kSkinScale));
        onUIoffset.y = kSkinDrop;
    } else if (category == ShopCategory::Accessory) {
        Owner().SetLocalScale(Owner().LocalScale() * kWeaponEnlargement);
    }
}

void ShopItem::Update() {
    if (targetButtonTransform)
        Owner().SetPosition(targetButtonTransform->WorldTransform().ToWorld(onUIoffset));
}

void ShopItem::RemoveOutlineProperty() { OutlineRemover::ReduceShopOutLineWidth(Owner()); }

}  // namespace dustup
