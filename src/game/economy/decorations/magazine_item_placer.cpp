/*
 * Turns its object's children into the stock of the store, cheapest first. For each child a card
 * is spawned and a stripped copy is put on it, while the child itself becomes the large preview
 * that a press on the card brings up. The copy's MagazineItem is the one registered with
 * MagazineItemMaps; the child's own is destroyed. The steps in OnCreate depend on their order,
 * since each uses what the one before it has prepared.
 */
#include "game/economy/decorations/magazine_item_placer.h"

#include "engine/physics/rigid_body.h"
#include "game/economy/decorations/magazine_item.h"
#include "game/economy/decorations/magazine_item_maps.h"
#include "game/economy/room/destructible_room_item.h"
#include "game/economy/room/grabbable_room_item.h"
#include "game/economy/shop/ui_shop_button.h"
#include "game/levels/scenery/object_rotator.h"

namespace dustup {
namespace {

template <class T>
void RemoveAll(const GameObject& top) {
    for (T* each : top.GetAllInChildren<T>(GameObject::Search::All)) {
        each->SetEnabled(false);
        each->Destroy();
    }
}

/// Nothing breaks or falls in the store.
void MakeInert(const GameObject& decoration) {
    RemoveAll<DestructibleRoomItem>(decoration);
    RemoveAll<GrabbableRoomItem>(decoration);
    decoration.ForEachInChildren<RigidBody>([](RigidBody& body) { body.SetKinematic(true); },
                                            GameObject::Search::All);
}

}  // namespace

void MagazineItemPlacer::OnCreate() {
    MakeInert(Owner());
    SortUiGrid();
    SetUnlockLevels();
    LoadInit();
    LoadLockData();
}

// Nothing is selected at first, so the buy and equip buttons start hidden.
void MagazineItemPlacer::OnStart() { MagazineItemMaps::Instance().DisableButtons(); }

void MagazineItemPlacer::SortUiGrid() {
    std::vector<GameObject*> children = Owner().Children();
    // The sort is stable, so equal prices keep the order of the children. Prices 300, 100, 100
    // become 100, 100, 300, with the two cheap ones in their old order and OrderId running 0, 1,
    // 2.
    std::stable_sort(children.begin(), children.end(), [](const GameObject* a, const GameObject* b) {
        return a->Require<MagazineItem>().Price < b->Require<MagazineItem>().Price;
    });

    itemsList.assign(children.begin(), children.end());
    for (int i = 0; i < Count(itemsList); ++i) {
        itemsList[i]->Require<MagazineItem>().OrderId = i;
        // Indices are handed out in ascending order, so placing one child does not shift those
        // already placed before it.
        itemsList[i]->SetSiblingIndex(i);
    }
}

void MagazineItemPlacer::SetUnlockLevels() {
    for (const GameObject* item : itemsList) item->Require<MagazineItem>().UnlockLevel = 1;
}

void MagazineItemPlacer::LoadInit() {
    for (GameObject* preview : itemsList) AddCard(*preview);
}

void MagazineItemPlacer::AddCard(GameObject& preview) {
    auto& button = ContentParent->SpawnChild(v3PlaceHolderPrefab).Require<UIShopButton>();
    button.Owner().name = preview.name;
    button.MagazineButton = true;

    GameObject& copy = preview.Copy(false);
    MakeInert(copy);
    RemoveAll<ObjectRotator>(copy);
    for (const auto& part : copy.GetAllInChildren<MagazinePreviewDisabler>(GameObject::Search::All))
        part->Owner().SetActive(false);
    button.Carry(copy);
    // Switched on only after it has been made inert, stripped of its rotators and marked parts,
    // and put on its card.
    copy.SetActive(true);

    auto& original = preview.Require<MagazineItem>();
    auto& item = copy.Require<MagazineItem>();
    // These two fields are not part of DecorationRecord, so they are carried over by hand, and
    // before the original is destroyed.
    item.OrderId = original.OrderId;
    item.UnlockLevel = original.UnlockLevel;
    // Without this target the copy's OnStart and Update return early, and it would not take its
    // pose on the card.
    item.targetButtonTransform = button.stand;
    original.Destroy();

    // The card gets two subscribers: this one swaps the large preview, and the one added by
    // LoadMagazineItemsData selects the item.
    MapButtonAndItem(preview, item, button);
    MagazineItemMaps::Instance().LoadMagazineItemsData(item, button);
}

void MagazineItemPlacer::LoadLockData() {
    // Has to follow LoadInit, which fills shopButtons through AddCard; before that there is
    // nothing to unlock.
    for (UIShopButton* button : MagazineItemMaps::Instance().shopButtons) button->ControlLock(false);
}

void MagazineItemPlacer::MapButtonAndItem(GameObject& previewItem, MagazineItem& item,
                                          UIShopButton& itemButton) {
    itemButton.OnPressAction.Subscribe(
        this, [this, &previewItem, &item] { OnMagazineItemButtonClicked(previewItem, item); });
}

void MagazineItemPlacer::OnMagazineItemButtonClicked(GameObject& previewItem,
                                                     MagazineItem& /*magazineItem*/) {
    // A second press on the same card leaves its preview as it is, without resetting its rotation.
    if (lastObject == &previewItem) return;

    if (lastObject) lastObject->SetActive(false);
    lastObject = previewItem;
    previewItem.SetLocalRotation(kNoRotation);
    previewItem.SetActive(true);
}

}  // namespace dustup
