/*
 * Plays the round of the active scene one frame at a time: the autopilot acts, the driver steps
 * the game, and the tally observes the result. The loop ends when the round is over or the frame
 * limit runs out.
 */
#include "playtest/fight.h"

#include <stdexcept>

#include "engine/scene/world.h"
#include "game/core/flow/maps.h"
#include "game/core/round/game_events.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/game_driver.h"

namespace dustup {
namespace {

constexpr std::string_view kStartButton = "Start";
constexpr std::string_view kDeclineButton = "NoThanks";

// Asks IsMap first, so a GameEvents that exists outside a map is not taken for a round.
GameEvents& FindRound() {
    GameEvents* round = IsMap(ActiveScene().BuildIndex()) ? GameEvents::Existing() : nullptr;
    if (!round)
        throw std::runtime_error(fmt::format("there is no round to play in {}", ActiveScene().Name()));
    return *round;
}

long FramesIn(double seconds) { return std::lround(seconds / GameDriver::kFrame); }

}  // namespace

std::string_view NameOf(FightResult result) {
    if (result == FightResult::Timeout) return "timeout";
    return result == FightResult::Win ? "win" : "lose";
}

FightReport Fight(GameDriver& driver, const FightOptions& options) {
    const Ref<GameEvents> round = FindRound();
    FightReport report{.bots = Count(round->availableRoundBrains)};
    if (driver.CanTap(kStartButton)) driver.Tap(kStartButton);

    const double startTime = Time::Now();
    Autopilot autopilot;
    long frame = 0;
    for (; !round->RoundIsOver && frame < FramesIn(options.limitSeconds); ++frame) {
        if (options.watch && frame % FramesIn(options.watchInterval) == 0) options.watch();
        autopilot.Play();
        if (round->onRevivePanelEvents && driver.CanTap(kDeclineButton)) driver.Tap(kDeclineButton);
        driver.Step();
        report.tally.Observe();
    }
    autopilot.LetGo();
    // A clock that has not moved, with the round undecided, is told apart from a timeout and
    // throws.
    if (Time::Now() == startTime && !round->RoundIsOver)
        throw std::runtime_error("the round never got under way");

    report.seconds = static_cast<double>(frame) * GameDriver::kFrame;
    // An undecided round keeps the default, Timeout. A bot still alive at the end means that the
    // player lost.
    if (round->RoundIsOver) report.result = round->AliveAiInGame() ? FightResult::Lose : FightResult::Win;
    return report;
}

}  // namespace dustup
