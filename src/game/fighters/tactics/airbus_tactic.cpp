/*
 * Steers a bot around an airliner by tags. A trigger writes its `Area` onto the fighter that
 * enters, and each decision compares the bot's tag with the player's. Equal tags mean a chase;
 * otherwise the bot heads for the spring of its own area. A revive moves the hangout target at
 * once, without waiting for the next decision.
 */
#include "game/fighters/tactics/airbus_tactic.h"

#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/brain/player_brain.h"
#include "game/levels/victims.h"

namespace dustup {
namespace {

constexpr float kBoardingDelay = 1;
constexpr float kLongestIdle = 2;

}  // namespace

void AirBusArea::OnTriggerEnter(Collider& other) {
    if (FighterOf(other)) other.Owner().GetOrAdd<AirbusChild>().Area = Area;
}

void AirbusChild::OnStart() { CallAfter(kBoardingDelay, &AirbusChild::SetChild); }

Vec3 AiDataAirbus::GetSpringTarget(AirBusArea::airbusArea area) const {
    if (area == AirBusArea::airbusArea::left) return leftWingSpring->Position();
    if (area == AirBusArea::airbusArea::right) return rightWingSpring->Position();
    return PlayerAirbusChild->Position();
}

void AiSpecialAirbus::OnCreate() {
    MapTactic::OnCreate();
    _dataAirbus = FindInScene<AiDataAirbus>();
}

void AiSpecialAirbus::OnStart() {
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &AiSpecialAirbus::OnPlayerRevive);
}

void AiSpecialAirbus::OnPlayerRevive(PlayerBrain&) {
    if (!_dataAirbus) return;
    Require<AiPhsysicalMove>().hangoutTarget->SetPosition(_dataAirbus->GetSpringTarget(MyAirbusChild().Area));
}

void AiSpecialAirbus::Decide() {
    // This comes before the check for map data, so switched-off actions recover even on a map
    // without any.
    RecoverActions();
    if (!_dataAirbus) return;

    if (_dataAirbus->OnSameArea(MyAirbusChild())) {
        Chase(Player());
    } else {
        GoTo(_dataAirbus->GetSpringTarget(MyAirbusChild().Area));
    }
}

/// A jump or a capture switches them off.
void AiSpecialAirbus::RecoverActions() {
    // The count restarts whenever the actions are found enabled, so only one unbroken spell of
    // more than 2 seconds brings them back.
    timer = myActions->IsEnabled() ? 0 : timer + Time::Delta();
    if (timer > kLongestIdle) myActions->SetEnabled(true);
}

}  // namespace dustup
