#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "game/core/singleton.h"
#include "game/core/start_order.h"

namespace dustup {

struct Collision;

/// Runs the room, where there is no round: starts it, says how hard a blow must be, and refills it.
class RoomManager : public Component {
public:
    enum class RoomDestructibleSpecial { None, Tv };

    /// Before the placer, which asks it whether a refill is due.
    static constexpr int kCreateOrder = QuarnUtility::Singleton<RoomManager>::kCreateOrder - 1;
    static constexpr int kStartOrder = start_order::kRoom;
    static constexpr int64_t kRefillSeconds = 43200;

    /// Null outside the room.
    static inline Ref<RoomManager> Instance;

    float minForceToDestroyItem = 6;  ///< The least speed of a blow that breaks something.
    int64_t RoomCoolDownSeconds = kRefillSeconds;
    bool RoomDevTest = false;  ///< For developers: a shorter period is left as it is.

    Event<> LevelIntroEvent;

    bool IsHard(const Collision& collision) const;

    /// Sets the countdown, and refills the room if that fell due while the player was away.
    void CheckTimer();
    /// A refill of the save alone, for a room whose pieces are not yet shown.
    void ResetRoom();
    /// With `runtime`, a refill before the player's eyes. Without, nothing.
    void ResetRoom(bool runtime);
    void SaveLastUpdateTime();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace dustup
