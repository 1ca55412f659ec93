/*
 * Numbers the pieces of every decoration, hides them, and then shows those that are owned and not
 * marked as broken. The marks live in the preferences under keys made from the pieces' ids, so
 * they outlast a visit. Numbering needs the pieces still below their decorations, which grabbable
 * ones leave in their `OnStart`.
 */
#include "game/economy/room/room_item_placer.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/platform/prefs.h"
#include "game/core/save/save_data.h"
#include "game/economy/decorations/magazine_item.h"
#include "game/economy/room/destructible_room_item.h"
#include "game/economy/room/grabbable_room_item.h"

namespace dustup {
namespace {

constexpr float kIdStep = 0.1f;

std::string KeyOf(float id) { return fmt::format("{}{:.7g}", RoomItemPlacer::BROKEN_ROOM_ITEM, id); }

void StoreAsWhole(const auto& pieces) {
    for (const auto& piece : pieces) Prefs::Get().SetInt(KeyOf(piece->UniqueId), 0);
}

void RespawnBroken(const auto& pieces) {
    for (const auto& piece : pieces) {
        if (!piece->Destroyed) continue;
        piece->Owner().SetActive(true);
        piece->Respawn();
    }
}

}  // namespace

void RoomItemPlacer::OnCreate() {
    Singleton::OnCreate();
    currentPurchasedRoomItems = SaveData::Instance().GetAllPurchasedRoomItems();
    for (const GameObject* child : Owner().Children()) {
        auto& decoration = child->Require<MagazineItem>();
        Number(decoration, DestructibleRoomItemIdMult, purchasedDestructibleRoomItems);
        Number(decoration, GrabbableRoomItemIdMult, purchGrabbableRoomItems);
        decoration.Destroy();
    }

    // Has to stand between the two steps: a refill clears the marks of the purchased pieces
    // collected above, and `ShowWhole` reads those marks below.
    RoomManager::Instance->CheckTimer();
    currentDestructibleItems = ShowWhole(purchasedDestructibleRoomItems);
    currentGrabbableItems = ShowWhole(purchGrabbableRoomItems);
}

/// Also hides them.
template <class Piece>
void RoomItemPlacer::Number(const MagazineItem& decoration, float& offset, RefList<Piece>& purchased) const {
    for (Piece* piece : decoration.Owner().GetAllInChildren<Piece>(GameObject::Search::All)) {
        piece->UniqueId = offset + static_cast<float>(decoration.UNIQUE_ID);
        // Advances for unowned pieces too, so a purchase never shifts another piece's key. From a
        // start of 100, two pieces of decoration 7 get 107 and 107.1, and the first of decoration
        // 8 gets 108.2.
        offset += kIdStep;
        piece->coinPrize = decoration.EachPrize;
        piece->Owner().SetActive(false);
        if (IsRoomItemPurchased(decoration.UNIQUE_ID)) purchased.push_back(piece);
    }
}

template <class Piece>
RefList<Piece> RoomItemPlacer::ShowWhole(const RefList<Piece>& purchased) const {
    RefList<Piece> shown;
    for (Piece* piece : purchased) {
        if (!ItemIsNotBroken(piece->UniqueId)) continue;
        piece->Owner().SetActive(true);
        shown.push_back(piece);
    }
    return shown;
}

bool RoomItemPlacer::IsRoomItemPurchased(int itemId) const {
    return Contains(currentPurchasedRoomItems, itemId);
}

bool RoomItemPlacer::ItemIsNotBroken(float itemId) const { return Prefs::Get().GetInt(KeyOf(itemId)) == 0; }

void RoomItemPlacer::ReceiveDestructionReport(float itemId) { Prefs::Get().SetInt(KeyOf(itemId), 1); }

void RoomItemPlacer::ResetDestructionState() {
    StoreAsWhole(purchGrabbableRoomItems);
    StoreAsWhole(purchasedDestructibleRoomItems);
    for (const int id : currentPurchasedRoomItems) Prefs::Get().SetInt(KeyOf(static_cast<float>(id)), 0);
}

void RoomItemPlacer::ResetDestructionState(bool runtime) {
    ResetDestructionState();
    if (!runtime) return;

    // These lists lack the pieces that were already broken on entry, which stay hidden until the
    // next visit although their marks are cleared.
    RespawnBroken(currentDestructibleItems);
    RespawnBroken(currentGrabbableItems);
}

}  // namespace dustup
