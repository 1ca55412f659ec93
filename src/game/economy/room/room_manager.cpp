/*
 * Times the refill of the room and decides which collisions are hard enough to break things.
 * `RoomItemPlacer` calls `CheckTimer` while it sets up, so `Instance` must exist by then. Both
 * kinds of reset clear the broken marks and restart the wait.
 */
#include "game/economy/room/room_manager.h"

#include "engine/physics/contact_listener.h"
#include "engine/platform/prefs.h"
#include "game/core/round/game_speed.h"
#include "game/core/save/time_tracker.h"
#include "game/economy/room/room_item_placer.h"
#include "game/economy/room/room_timer.h"
#include "game/menus/services/analytics_event_manager.h"

namespace dustup {
namespace {

constexpr std::string_view kVisitedKey = "firstTimeRoom";

}  // namespace

void RoomManager::OnCreate() {
    if (Instance) return Owner().Destroy();

    Instance = this;
    if (!RoomDevTest) RoomCoolDownSeconds = kRefillSeconds;
    AnalyticsEventManager::instance->RoomEntered();
}

void RoomManager::OnStart() {
    GameSpeed::Instance().SetNormal();
    LevelIntroEvent.Raise();
}

bool RoomManager::IsHard(const Collision& collision) const {
    // Compares squares, which spares a root: at a minimum of 5, a velocity of (3, 4, 0) gives 25
    // against 25 and counts as hard.
    return Dot(collision.relativeVelocity, collision.relativeVelocity) >= Square(minForceToDestroyItem);
}

void RoomManager::CheckTimer() {
    TimeTracker& times = *TimeTracker::instance;
    // The first visit starts the wait now, since no earlier refill has been stored.
    if (Prefs::Get().GetInt(kVisitedKey) == 0) {
        SaveLastUpdateTime();
        Prefs::Get().SetInt(kVisitedKey, 1);
    }

    const auto remaining = [&] {
        return times.GetRemainingSeconds(RoomCoolDownSeconds, times.GetLastRoomUpdateTime());
    };
    if (remaining() <= 0) ResetRoom();
    // Asked again, because a reset has just moved the stored time and the timer must show the new
    // wait.
    RoomTimer::Instance().timeRemaining = remaining();
}

void RoomManager::ResetRoom() {
    QuarnUtility::DebugLog::ShowLog("manual reset", "");
    RoomItemPlacer::Instance().ResetDestructionState();
    SaveLastUpdateTime();
}

void RoomManager::ResetRoom(bool runtime) {
    if (!runtime) return;

    RoomItemPlacer::Instance().ResetDestructionState(true);
    SaveLastUpdateTime();
}

void RoomManager::SaveLastUpdateTime() { TimeTracker::instance->SaveLastRoomUpdateTime(TimeTracker::Now()); }

}  // namespace dustup
