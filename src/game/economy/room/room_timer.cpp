/*
 * Takes each frame's time off the countdown once `LevelIntroEvent` has started it, and when it has
 * run out refills the room and begins a new period.
 */
#include "game/economy/room/room_timer.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/economy/room/room_manager.h"

namespace dustup {

void RoomTimer::OnStart() {
    DisplayTime(timeRemaining);
    RoomManager::Instance->LevelIntroEvent.Subscribe(this, &RoomTimer::StartTimer);
}

void RoomTimer::Update() {
    if (!timerIsRunning) return;

    if (timeRemaining > 0) {
        timeRemaining -= Time::Delta();
        DisplayTime(timeRemaining);
    } else {
        RoomManager::Instance->ResetRoom(true);
        timeRemaining = static_cast<double>(RoomManager::Instance->RoomCoolDownSeconds);
    }
}

void RoomTimer::DisplayTime(double timeToDisplay) {
    // Adds one before the fraction is cut off: 59.5 becomes 60 and reads 00:01:00, and the last
    // half second still reads 00:00:01.
    const auto seconds = static_cast<int64_t>(timeToDisplay + 1);
    timeText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace dustup
