#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace dustup {

/// Blinks a dead bot's body before it is taken away. It sits on the fighter's root.
class AiBlinkDeath : public Component {
public:
    float blinkInterval = 0.1f;  ///< Seconds hidden, and as many shown.
    int blinkCount = 4;          ///< Blinks after the first.

    void StartBlinkingBeforeDeath(std::function<void()> callBack) {
        StartRoutine(Blink(std::move(callBack)));
    }

private:
    Routine Blink(std::function<void()> callBack);
};

}  // namespace dustup
