#include "game/fighters/brain/ai_blink_death.h"

#include "engine/graphics/drawables/drawable.h"

namespace dustup {

Routine AiBlinkDeath::Blink(std::function<void()> callBack) {
    // Found now rather than at the start, since the bot has been dressed in between.
    RefList<Drawable> shown = Owner().GetAllInChildren<Drawable>();
    std::erase_if(shown, [](const Drawable* part) { return !part->IsEnabled(); });

    for (int currentCount = 0; currentCount <= blinkCount; ++currentCount) {
        for (const bool visible : {false, true}) {
            for (Drawable* part : shown) {
                if (part) part->SetEnabled(visible);
            }
            co_await Seconds(blinkInterval);
        }
    }
    callBack();
}

}  // namespace dustup
