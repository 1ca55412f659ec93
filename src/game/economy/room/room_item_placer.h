#pragma once

#include <string_view>

#include "game/core/singleton.h"

namespace dustup {

class DestructibleRoomItem;
class GrabbableRoomItem;
class MagazineItem;

/// Shows the decorations that the player owns, which are its object's children, and keeps track of what is
/// broken. A piece's name in the save follows from its place among all the pieces of its kind, so neither
/// decorations nor pieces may change their order.
class RoomItemPlacer : public QuarnUtility::Singleton<RoomItemPlacer> {
public:
    static constexpr std::string_view BROKEN_ROOM_ITEM = "brokenRoomItem";

    /// What the next piece's id is above its decoration's. Start them far apart, or the kinds share keys.
    float DestructibleRoomItemIdMult = 0;
    float GrabbableRoomItemIdMult = 0;

    std::vector<int> currentPurchasedRoomItems;
    RefList<DestructibleRoomItem> purchasedDestructibleRoomItems;
    RefList<GrabbableRoomItem> purchGrabbableRoomItems;
    // Those of them that were whole when the player came in.
    RefList<DestructibleRoomItem> currentDestructibleItems;
    RefList<GrabbableRoomItem> currentGrabbableItems;

    bool IsRoomItemPurchased(int itemId) const;
    bool ItemIsNotBroken(float itemId) const;
    void ReceiveDestructionReport(float itemId);

    /// Stores every owned piece as whole.
    void ResetDestructionState();
    /// With `runtime`, those that were broken in this visit also come back at once.
    void ResetDestructionState(bool runtime);

    void OnCreate() override;

private:
    template <class Piece>
    void Number(const MagazineItem& decoration, float& offset, RefList<Piece>& purchased) const;
    template <class Piece>
    RefList<Piece> ShowWhole(const RefList<Piece>& purchased) const;
};

}  // namespace dustup
