#pragma once

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/player_brain.h"
#include "support/game_test.h"

namespace dustup {

/// The first map with all its screens, worked by finger. `Boot` leaves it on the home screen.
class HomeTest : public GameTest {
protected:
    static PlayerBrain& player() { return *AiManager::Instance()._playerBrain; }
    static AiBrain& bot(int index) { return *AiManager::Instance().aiBrains.at(index); }
    static void SetVideos(VideoOutcome outcome) { Platform::Get().videos.outcome = outcome; }

    /// Taps the start button, and keeps the bots where they stand.
    void StartQuietRound() {
        ASSERT_TRUE(Tap("Start"));
        for (AiActions* actions : FindAllInScene<AiActions>()) actions->SetEnabled(false);
    }

    /// Presses the back key, and gives a dialog the time to slide.
    void Back() {
        Input::Get().PressKey(Key::Back);
        Advance(0.6s);
    }

    void Type(std::string_view text) {
        Input::Get().TypeText(text);
        Step();
    }
};

}  // namespace dustup
