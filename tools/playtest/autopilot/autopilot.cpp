#include "playtest/autopilot/autopilot.h"

#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/joystick.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_runtime.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/monster_prop.h"
#include "game/fighters/locomotion/character_hover.h"
#include "game/fighters/tactics/area_tactic.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/levels/launchers/jump_spring.h"
#include "playtest/autopilot/escape.h"
#include "playtest/autopilot/route.h"
#include "playtest/autopilot/terrain.h"
#include "playtest/autopilot/warnings.h"

namespace dustup {
namespace {

/// It thinks again about as often as a person could.
constexpr double kThinkingInterval = 0.2;
constexpr float kWaypointReach = 1.2f;

constexpr float kArmsLength = 3.2f;
constexpr float kThreatDistance = 5;
constexpr float kSafeDistance = 7;
constexpr int kHurtHealth = 170;
constexpr int kRecoveredHealth = 290;
constexpr float kLongestRecovery = 10;
constexpr float kLongestStandOff = 20;
constexpr float kStandOffRange = 7;
/// Pads taken since it last came to blows, after which a chase is getting nowhere...
constexpr int kMostHopsInAChase = 4;
/// ...and it waits instead, for as long as a bot takes to come all the way round a ring of pads.
constexpr float kLongestAmbush = 10;

constexpr float kFlyingSpeed = 7;
constexpr float kSpinDegreesPerSecond = 480;
constexpr float kLookRange = 40;
constexpr float kThrowRange = 7;
/// A hazard is more fun than a fall, and worth this much more walking.
constexpr float kHazardAppeal = 12;
constexpr float kShortestSpin = 0.4f;
constexpr float kLongestSpin = 4;
constexpr float kLongestWalk = 6;
/// For how long a thrown body keeps its speed, all told.
constexpr float kFlightSeconds = 0.8f;

/// From here to the most inviting place to throw a body.
std::optional<Vec3> WayToDoom(Vec3 from) {
    std::optional<Vec3> best;
    float bestEffort = kInfinity;
    for (const Vec3& direction : Compass()) {
        const std::optional<Doom> doom = FindDoom(from, direction, kLookRange);
        const float effort = doom ? doom->distance - (doom->isHazard ? kHazardAppeal : 0) : kInfinity;
        if (effort >= bestEffort) continue;
        bestEffort = effort;
        best = direction * doom->distance;
    }
    return best;
}

std::vector<Leap> JumpPads() {
    std::vector<Leap> leaps;
    for (const JumpSpring* pad : FindAllInScene<JumpSpring>()) {
        leaps.push_back({pad->spring->Position(), pad->targetPoint->Position()});
    }
    return leaps;
}

/// One that lies beyond a drop is not worth the trip, and may be where no pad leads back to.
const MonsterProp* LooseWeapon(Vec3 from) {
    for (const MonsterProp* prop : FindAllInScene<MonsterProp>()) {
        const std::optional<Foothold> place = prop->CanHit() ? std::nullopt : FindFoothold(prop->Position());
        const Vec3 way = Flat(prop->Position() - from);
        if (place && !place->risky && !prop->Get<BombExplosion>() &&
            !FindDoom(from, Normalized(way), Length(way)))
            return prop;
    }
    return nullptr;
}

bool WaitsInReserve(const Brain& bot) {
    const auto* reserve = bot.Get<AiRuntime>();
    return reserve && reserve->IsWaiting();
}

bool IsInDangerZone(const Brain& fighter) {
    const auto* detector = fighter.Get<AiDangerDetector>();
    return detector && detector->InDanger;
}

bool IsOnItsFeet(const Brain& bot) { return !bot.IsKnockedOut(); }

/// One that is still in flight may need no more help, and neither does one that will not beat the count,
/// unless a wind may rouse it.
bool IsWorthPickingUp(const Brain& bot) {
    const bool flying = Length(bot.MuscleRig->RootBody().velocity) > kFlyingSpeed;
    const bool outCold = bot.Puppet->LyingTime() > AiBrain::kTimeToDieLying && !bot.Get<CharacterHover>();
    return bot.IsKnockedOut() && !bot.Jointed() && !flying && !outCold && !IsNoPlaceToStay(bot.Position());
}

}  // namespace

void Autopilot::Play() {
    me = AiManager::Instance()._playerBrain;
    if (!joystick) joystick = FindInScene<Joystick>();
    if (!IsInControl()) return thumb.Lift();
    if (me->IsJumping && !wasJumping) ++hopsInChase;
    wasJumping = me->IsJumping;

    // A finger that came down while the fighter was not listening steers nothing.
    if (thumb.IsDown() && me->Data.CurrentMoveSpeed == 0) return thumb.Lift();

    if (!me->Grab->OtherBrain) carrySeconds = spinSeconds = 0;
    fuseSeconds = HoldsBomb() ? fuseSeconds + Time::Delta() : 0;
    ChooseAndAct();
}

bool Autopilot::IsInControl() const {
    return me && me->IsInPlay() && me->IsStanding() && joystick && joystick->IsLive();
}

void Autopilot::ChooseAndAct() {
    if (me->Hovering) floorHeight = FloorUnder(me->Position()).value_or(floorHeight);
    if (IsStranded()) return Steer(WayToSafety(Here()));
    if (IsInDangerZone(*me)) return WalkTo(AiAreaData::Instance().GetAreaSpring(*me));
    if (const std::vector<Vec3> warnings = WarningsAround(Here()); !warnings.empty() && !HoldsBomb())
        return Flee(warnings);
    if (const Brain* victim = me->Grab->OtherBrain) return CarryToDoom(*victim);

    const std::vector<const Brain*> opponents = Bots(IsOnItsFeet);
    const Brain* opponent = opponents.empty() ? nullptr : opponents.front();
    if (HoldsBomb()) return GetRidOfBomb(opponent);
    if (opponent && HasLostPatience(*opponent)) return Charge(*opponent);
    if (me->Grabbing()) return opponent ? Attack(*opponent) : thumb.Lift();
    if (opponent && ShouldBackOff(*opponent)) return BackOff();

    const float opponentDistance = opponent ? DistanceTo(*opponent) : kInfinity;
    if (opponentDistance < kThreatDistance) return Attack(*opponent);
    if (const std::vector<const Brain*> fallen = Bots(IsWorthPickingUp); !fallen.empty()) {
        return WalkTo(fallen.front()->Position());
    }
    if (!opponent) return Steer(kZero);

    const MonsterProp* weapon = LooseWeapon(me->Position());
    if (weapon && DistanceTo(weapon->Position()) < opponentDistance) return WalkTo(weapon->Position());
    Attack(*opponent);
}

void Autopilot::CarryToDoom(const Brain& victim) {
    carrySeconds += Time::Delta();
    if (spinSeconds == 0 && carrySeconds < kLongestWalk) {
        // With its hands full it cannot hit back.
        const std::vector<const Brain*> opponents = Bots(IsOnItsFeet);
        if (!opponents.empty() && DistanceTo(*opponents.front()) < kThreatDistance) return BackOff();
        const std::optional<Vec3> way = WayToDoom(Here());
        if (way && Length(*way) > kThrowRange) return WalkTo(Here() + *way);
    }
    if (spinSeconds > kLongestSpin || (spinSeconds > kShortestSpin && IsOnTarget(victim)))
        return thumb.Lift();
    Spin();
}

/// Whether a body that was let go of now would fly to its death.
bool Autopilot::IsOnTarget(const Brain& victim) const {
    const RigidBody& hips = victim.MuscleRig->RootBody();
    const Vec3 velocity = Flat(hips.velocity);
    const Vec3 start = WithY(hips.Position(), Here().y);
    return FindDoom(start, Normalized(velocity), Length(velocity) * kFlightSeconds).has_value();
}

/// The fighter punches and swings by itself; all there is to do is to face the opponent from arm's length.
void Autopilot::Attack(const Brain& opponent) {
    constexpr float kNudge = 0.2f;
    const float distance = DistanceTo(opponent);
    if (IsChasingInVain(distance)) return Steer(kZero);
    // Fists reach no further up or down than a step, so an opponent below a ledge must be gone down to.
    const bool isLevel = std::abs(opponent.Position().y - me->Position().y) < kDeepestStep;
    if (distance > kArmsLength || !isLevel) return WalkTo(opponent.Position());
    Steer(me->Grabbing() ? Normalized(Flat(opponent.Position() - me->Position())) * kNudge : kZero);
}

/// A bot that moves on as fast as it is followed, from platform to platform round a ring of pads, stays a hop
/// ahead for good; but it comes round to whoever waits for it. So a chase over pad after pad gives way to a
/// wait where it stands, which ends when the opponent comes near, or after a while if it does not.
bool Autopilot::IsChasingInVain(float distance) {
    if (distance < kArmsLength) hopsInChase = 0;
    if (hopsInChase < kMostHopsInAChase) return false;

    ambushSeconds += Time::Delta();
    if (distance > kThreatDistance && ambushSeconds < kLongestAmbush) return true;
    hopsInChase = 0;
    ambushSeconds = 0;
    return false;
}

/// In a stand-off: it has got nowhere for a long time, and the opponent is none the worse.
bool Autopilot::HasLostPatience(const Brain& opponent) {
    if (opponent.Health < std::exchange(opponentHealth, opponent.Health) ||
        Distance(me->Position(), standOffPlace) > kStandOffRange) {
        standOffPlace = me->Position();
        standOffSeconds = 0;
    }
    standOffSeconds += Time::Delta();
    return standOffSeconds > kLongestStandOff;
}

/// Straight at it, and over the edge if need be: no route leads down a drop deeper than a ledge.
/// For as long as that gets it nowhere, it tries the other directions in turn.
void Autopilot::Charge(const Brain& opponent) {
    constexpr float kVeerDegreesPerSecond = 20;
    const Quat veer = AngleAxis(kVeerDegreesPerSecond * (standOffSeconds - kLongestStandOff), kUp);
    const Vec3 way = Flat(opponent.Position() - me->Position());
    Steer(Length(way) > kWaypointReach ? veer * Normalized(way) : veer * kForward);
}

/// When hurt it waits for its health to return, unless it is about to win the exchange.
bool Autopilot::ShouldBackOff(const Brain& opponent) {
    const bool recovering = recoverySeconds > 0;
    const bool hurt = me->Health < (recovering ? kRecoveredHealth : kHurtHealth);
    const bool finishing = DistanceTo(opponent) < kThreatDistance && opponent.Health < me->Health;
    recoverySeconds = hurt && !finishing ? recoverySeconds + Time::Delta() : 0;
    return recoverySeconds > 0 && recoverySeconds < kLongestRecovery;
}

void Autopilot::BackOff() {
    std::vector<Vec3> chasers;
    for (const Brain* bot : Bots(IsOnItsFeet)) chasers.push_back(bot->Position());
    if (DistanceTo(chasers.front()) > kSafeDistance) return Steer(kZero);
    Flee(chasers);
}

void Autopilot::Flee(const std::vector<Vec3>& threats) {
    if (IsTimeToThink()) escape = FindEscape(Here(), escape, threats);
    Steer(escape);
}

/// It takes the bomb to an opponent, and leaves it there with time to get away.
void Autopilot::GetRidOfBomb(const Brain* opponent) {
    constexpr float kNerve = 2.2f;
    if (!opponent || fuseSeconds > kNerve || DistanceTo(opponent->Position()) < kThreatDistance)
        return thumb.Lift();
    WalkTo(opponent->Position());
}

bool Autopilot::HoldsBomb() const {
    return me->Grab->lightObject && me->Grab->lightObject->Get<BombExplosion>();
}

void Autopilot::WalkTo(Vec3 goal) {
    if (IsTimeToThink()) route = PlanRoute(Here(), goal, JumpPads());
    while (route.size() > 1 && DistanceTo(route.front()) < kWaypointReach) route.erase(route.begin());
    Steer(route.empty() ? kZero : ClampLength(Flat(route.front() - me->Position()), 1));
}

/// The fighter faces the way that it walks, so circling the stick whirls whatever it holds.
void Autopilot::Spin() {
    spinSeconds += Time::Delta();
    Steer(AngleAxis(kSpinDegreesPerSecond * Time::Delta(), kUp) * Normalized(Flat(me->Owner().Forward())));
}

void Autopilot::Steer(Vec3 tilt) { thumb.Push(*joystick, tilt); }

bool Autopilot::IsTimeToThink() {
    if (Time::Now() < nextThought) return false;
    nextThought = Time::Now() + kThinkingInterval;
    return true;
}

std::vector<const Brain*> Autopilot::Bots(bool (*test)(const Brain&)) const {
    std::vector<const Brain*> bots;
    for (const AiBrain* bot : AiManager::Instance().aiBrains) {
        if (bot && bot->IsInPlay() && !IsInDangerZone(*bot) && !WaitsInReserve(*bot) && test(*bot))
            bots.push_back(bot);
    }
    std::stable_sort(bots.begin(), bots.end(),
                     [this](const Brain* a, const Brain* b) { return DistanceTo(*a) < DistanceTo(*b); });
    return bots;
}

Vec3 Autopilot::Here() const { return me->Hovering ? WithY(me->Position(), floorHeight) : me->Position(); }

bool Autopilot::IsStranded() const {
    return me->Hovering ? !FloorUnder(me->Position()) : IsNoPlaceToStay(Here());
}

/// Height counts here: a bot on the ledge overhead is no threat, and cannot be hit.
float Autopilot::DistanceTo(const Brain& bot) const { return Distance(bot.Position(), me->Position()); }

float Autopilot::DistanceTo(Vec3 point) const { return Length(Flat(point - me->Position())); }

}  // namespace dustup
