/*
 * Offers a revive and turns the player's answer into one CanPlayerRevive call. OnStart registers
 * the callbacks for the video and starts the countdown. A paid video leads to RevivePlayer, while
 * the decline button and a countdown that runs out both end in NoThanksButtonClicked. Choosing a
 * video stops the countdown, and an unpaid or unavailable one resumes it from the `time` that is
 * left.
 */
#include "game/core/hud/revive_panel.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/round/game_events.h"
#include "game/core/save/game_data.h"
#include "game/menus/home/ui_start_menu.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"

namespace dustup {
namespace {

constexpr float kReadingPause = 2;
constexpr float kDeclineDelay = 3;

}  // namespace

void RevivePanel::OnCreate() {
    uiStartMenu = World::Get().FindObject(UIStartMenu::kFullPanelName);
    testReviveButton->SetActive(LevelLoader::instance->testButtons);
}

void RevivePanel::OnStart() {
    AdsController::instance->Offer(RewardedType::Revive, *this,
                                   {.wait = [this] { DisactiveButtonContent(); },
                                    .restore = [this] { ActiveButtonContent(); },
                                    .reward = [this] { RevivePlayer(); },
                                    .unpaid = [this] { StartReviveTimer(); },
                                    .unavailable = [this] { StartReviveTimer(); }});
    const int parts = uiStartMenu->ChildCount();
    // Counted from the end, so the panel needs at least two parts: of six, those at 5 and 4 are
    // hidden.
    for (const int last : {parts - 1, parts - 2}) uiStartMenu->Child(last).SetActive(false);
    hud->SetActive(false);
    UIStartMenu::Instance().ToggleHeader(false);
    StartReviveTimer();
}

// Guards all three buttons, so nothing is accepted after a refusal or while a video is showing.
bool RevivePanel::IsUndecided() const { return !declined && !AdsController::instance->IsShowingVideo(); }

void RevivePanel::ReviveButtonClicked() {
    if (!IsUndecided()) return;
    StopCountdown();
    AdsController::instance->ShowRewardedVideo(RewardedType::Revive);
}

void RevivePanel::TestReviveButtonClicked() {
    if (!IsUndecided()) return;
    StopCountdown();
    AdsController::instance->ShowRewardedVideo(RewardedType::TestRevive);
}

void RevivePanel::NoThanksButtonClicked() {
    if (!IsUndecided()) return;
    // Set before the event goes out, so a further click cannot send a second answer.
    declined = true;
    StopCountdown();
    GameData::instance->isWon = false;
    GameEvents::Instance().CanPlayerRevive(false);
}

void RevivePanel::RevivePlayer() {
    UIStartMenu::Instance().ActiveHeader();
    UIStartMenu::Instance().ToggleHeader(true);
    hud->SetActive(true);
    Owner().SetActive(false);
    GameEvents::Instance().CanPlayerRevive(true);
}

void RevivePanel::StartReviveTimer() {
    // An older countdown must end first, or two routines would both take time off `time`.
    StopCountdown();
    countdown = StartRoutine(ReviveTimer());
    // On the first run the button appears after three seconds, two of which are the reading pause,
    // so about two seconds of countdown remain.
    StartRoutine(NoThanksButtonDelay());
}

void RevivePanel::StopCountdown() {
    if (countdown) countdown->Stop();
}

Routine RevivePanel::ReviveTimer() {
    co_await RealSeconds(kReadingPause);
    // `time` is a member and is not reset here, which is how a resumed countdown goes on. At 2.1
    // the text shows 3 and the bars stand at 0.7.
    while (time > 0) {
        // Held at zero so that the bars never get a negative fill.
        time = std::max(time - Time::RealDelta(), 0.f);
        timerText->SetNumber(std::lround(std::ceil(time)));
        timeBar->fillAmount = effectBar->fillAmount = time / kCountdown;
        co_await NextFrame();
    }
    // Running out counts as a refusal and passes the same guard as a click.
    NoThanksButtonClicked();
}

Routine RevivePanel::NoThanksButtonDelay() {
    co_await RealSeconds(kDeclineDelay);
    noThanksButton->SetActive(true);
}

void RevivePanel::DisactiveButtonContent() { ShowWaitingMark(*adButton, true); }

void RevivePanel::ActiveButtonContent() { ShowWaitingMark(*adButton, false); }

}  // namespace dustup
