/*
 * Runs two routines side by side from creation: one cycles the loading text without end, the other
 * waits and then calls StartLevel, which hides the screen and begins the intro.
 */
#include "game/core/hud/level_start_panel.h"

#include "engine/ui/text.h"
#include "game/core/round/game_events.h"

namespace dustup {
namespace {

// Four texts make a cycle of 0.8 seconds, so the dots go round about six times in the wait of
// five.
constexpr float kDotSeconds = 0.2f;
constexpr std::string_view kLoadingTexts[] = {"Looking for players", "Looking for players .",
                                              "Looking for players ..", "Looking for players ..."};

}  // namespace

void LevelStartPanel::OnCreate() {
    StartRoutine(LoadingTextProcess());
    StartRoutine(Timer());
}

Routine LevelStartPanel::LoadingTextProcess() {
    while (true) {
        for (const std::string_view text : kLoadingTexts) {
            loadingText->SetText(text);
            co_await RealSeconds(kDotSeconds);
        }
    }
}

Routine LevelStartPanel::Timer() {
    co_await RealSeconds(kWait);
    StartLevel();
}

void LevelStartPanel::StartLevel() {
    Owner().SetActive(false);
    GameEvents::Instance().BeginLevelIntro();
}

}  // namespace dustup
