/*
 * Times how long a fighter stands in acid and has its brain split it once the limit is passed.
 * Update resets the count when the fighter is jointed or out of the acid, and otherwise advances
 * it and redraws the number. Once the round is over or the fighter is dead, count and readout stay
 * as they are.
 */
#include "game/fighters/locomotion/character_on_acid.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/text.h"
#include "game/core/physics_layer.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr int kCountFrom = 3;
constexpr Color kSafeColor = Hex(0x27C45C);
constexpr Color kWarningColor = Hex(0xFFC93C);
constexpr Color kDangerColor = Hex(0xFF4A40);

constexpr Vec3 kProbeStart{0, 4, 0};
constexpr float kProbeRadius = 0.15f;

}  // namespace

void CharacterOnAcid::OnStart() {
    Timer->Owner().SetParent(&Owner(), GameObject::Keep::LocalPose);
    split = false;
    ResetTimer();
}

void CharacterOnAcid::Update() {
    Brain& myBrain = Require<Brain>();
    if (GameEvents::Instance().RoundIsOver || myBrain.Dead()) return;
    if (myBrain.Jointed() || !IsInAcid()) return ResetTimer();

    timer += Time::Delta();
    SetTimer(static_cast<int>(timer));
    // The exchange allows one split until OnStart runs again, though the timer goes on past the
    // limit.
    if (timer > timeForAcidToWork && !std::exchange(split, true)) myBrain.SplitInHalf();
}

/// The acid spreads under the dry ground too, where it does no harm.
bool CharacterOnAcid::IsInAcid() const {
    // Ground is in the mask so that it can stop the cast. Without it, acid beneath dry ground
    // would count.
    const LayerMask surfaces = AcidMask | LayerMask::Of(PhysicsLayer::Instance().Ground);
    const auto hit =
        PhysicsWorld::Get().SphereCast(Position() + kProbeStart, kProbeRadius, kDown, kInfinity, surfaces);
    return hit && AcidMask.Has(hit->collider->Owner().Layer());
}

void CharacterOnAcid::SetTimer(int time) {
    // At 1.4 s the time is 1, so the text is 2 in the warning colour. Both 1 and 0 get the danger
    // colour.
    const int timerText = kCountFrom - time;
    Timer->SetNumber(timerText);
    Timer->color = timerText >= kCountFrom       ? kSafeColor
                   : timerText == kCountFrom - 1 ? kWarningColor
                                                 : kDangerColor;
}

void CharacterOnAcid::ResetTimer() {
    timer = 0;
    Timer->SetText("");
}

}  // namespace dustup
