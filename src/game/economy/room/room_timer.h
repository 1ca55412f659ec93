#pragma once

#include "game/core/singleton.h"

namespace dustup {

class Text;

/// Counts down to the room's next refill, and brings it about.
class RoomTimer : public QuarnUtility::Singleton<RoomTimer> {
public:
    Ref<Text> timeText;
    double timeRemaining = 0;  ///< Seconds. A float is too coarse to take a frame off twelve hours.
    bool timerIsRunning = false;

    void StartTimer() { timerIsRunning = true; }
    void DisplayTime(double timeToDisplay);

    void OnStart() override;
    void Update() override;
};

}  // namespace dustup
