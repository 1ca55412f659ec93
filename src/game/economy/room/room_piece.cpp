/*
 * Stores a piece as broken through the placer by its `UniqueId`, and bursts it with `Smashed`
 * raised before the debris and prize are played.
 */
#include "game/economy/room/room_piece.h"

#include "game/economy/room/room_item_placer.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {

void RoomPiece::ReportBroken() {
    Destroyed = true;
    RoomItemPlacer::Instance().ReceiveDestructionReport(UniqueId);
}

void RoomPiece::Burst(const GameObject& piece) {
    Smashed.Raise();
    VfxManager::Instance().PlayRoomSystemDestructionVfx(piece.Position(), coinPrize);
}

}  // namespace dustup
