#include "playtest/autopilot/autopilot.h"

#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/scene/world.h"
#include "engine/ui/joystick.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/monster_prop.h"
#include "game/fighters/locomotion/player_move.h"
#include "game/levels/launchers/jump_spring.h"
#include "playtest/autopilot/terrain.h"

namespace dustup {
namespace {

/// It thinks again about as often as a person could.
constexpr double kPlanInterval = 0.2;
constexpr int kDirections = 24;
constexpr float kWaypointReach = 1.2f;

constexpr float kBoxingDistance = 2.6f;
constexpr float kThreatDistance = 4.5f;
constexpr float kSwingDistance = 4;
constexpr int kHurtHealth = 170;
constexpr int kRecoveredHealth = 290;
constexpr float kRetreatRun = 8;
constexpr float kSafeDistance = 11;

constexpr float kSpinDegreesPerSecond = 480;
constexpr float kLookRange = 40;
constexpr float kThrowRange = 9;
/// A hazard is more fun than a fall, and worth this much more walking.
constexpr float kHazardAppeal = 6;
constexpr float kShortestSpin = 0.4f;
constexpr float kLongestSpin = 4;
constexpr float kLongestWalk = 6;
/// For how long a thrown body keeps its speed, all told.
constexpr float kFlightSeconds = 0.8f;

Vec3 Direction(int index) { return AngleAxis(360.f * index / kDirections, kUp) * kForward; }

/// The way to the most inviting place to throw a body, as long as the walk there.
std::optional<Vec3> WayToDoom(Vec3 from) {
    std::optional<Vec3> best;
    float bestEffort = kInfinity;
    for (int i = 0; i < kDirections; ++i) {
        const std::optional<Doom> doom = FindDoom(from, Direction(i), kLookRange);
        const float effort = doom ? doom->distance - (doom->isHazard ? kHazardAppeal : 0) : kInfinity;
        if (effort >= bestEffort) continue;
        bestEffort = effort;
        best = Direction(i) * doom->distance;
    }
    return best;
}

bool IsThreat(const Brain& bot) { return !bot.IsKnockedOut(); }

bool CanBePickedUp(const Brain& bot) { return bot.IsKnockedOut() && !bot.Jointed(); }

}  // namespace

void Autopilot::Play() {
    me = AiManager::Instance()._playerBrain;
    if (!joystick) joystick = FindInScene<Joystick>();
    if (!IsInControl()) return thumb.Lift();

    // A finger that came down while the fighter was not listening steers nothing.
    if (thumb.IsDown() && me->Data.CurrentMoveSpeed == 0) return thumb.Lift();

    if (!me->Grab->OtherBrain) carrySeconds = 0;
    if (!me->Grabbing()) spinSeconds = 0;
    ChooseAndAct();
}

bool Autopilot::IsInControl() const {
    return me && me->IsInPlay() && me->IsStanding() && joystick && joystick->IsLive();
}

void Autopilot::ChooseAndAct() {
    if (const Brain* victim = me->Grab->OtherBrain) return CarryToDoom(*victim);

    const Brain* opponent = NearestBot(IsThreat);
    if (WantsToRecover(opponent)) return Retreat();
    if (me->Grabbing()) return opponent ? Swing(*opponent) : thumb.Lift();

    const float opponentDistance = opponent ? DistanceTo(opponent->Position()) : kInfinity;
    if (opponentDistance < kThreatDistance) return Box(*opponent);
    if (const Brain* fallen = NearestBot(CanBePickedUp)) return WalkTo(fallen->Position());
    if (!opponent) return Steer(kZero);

    const MonsterProp* weapon = LooseWeapon();
    if (weapon && DistanceTo(weapon->Position()) < opponentDistance) return WalkTo(weapon->Position());
    Box(*opponent);
}

void Autopilot::CarryToDoom(const Brain& victim) {
    carrySeconds += Time::Delta();
    if (spinSeconds == 0 && carrySeconds < kLongestWalk) {
        const std::optional<Vec3> way = WayToDoom(me->Position());
        if (way && Length(*way) > kThrowRange) return WalkTo(me->Position() + *way);
    }
    if (spinSeconds > kLongestSpin || (spinSeconds > kShortestSpin && IsOnTarget(victim)))
        return thumb.Lift();
    Spin();
}

/// Whether a body that was let go of now would fly to its death.
bool Autopilot::IsOnTarget(const Brain& victim) const {
    const RigidBody& hips = victim.MuscleRig->RootBody();
    const Vec3 velocity = Flat(hips.velocity);
    const Vec3 start = WithY(hips.Position(), me->Position().y);
    return FindDoom(start, Normalized(velocity), Length(velocity) * kFlightSeconds).has_value();
}

void Autopilot::Swing(const Brain& opponent) {
    if (DistanceTo(opponent.Position()) > kSwingDistance) return WalkTo(opponent.Position());
    Spin();
}

/// The fighter punches by itself; all there is to do is to stand at arm's length.
void Autopilot::Box(const Brain& opponent) {
    if (DistanceTo(opponent.Position()) > kBoxingDistance) return WalkTo(opponent.Position());
    Steer(kZero);
}

bool Autopilot::WantsToRecover(const Brain* opponent) {
    recovering = opponent && me->Health < (recovering ? kRecoveredHealth : kHurtHealth);
    return recovering;
}

/// Runs for whichever open ground is furthest from the bots, and rests there.
void Autopilot::Retreat() {
    const auto room = [](Vec3 point) {
        float nearest = kInfinity;
        for (const AiBrain* bot : AiManager::Instance().aiBrains) {
            if (bot && bot->IsInPlay() && IsThreat(*bot))
                nearest = std::min(nearest, Distance(point, bot->Position()));
        }
        return nearest;
    };
    if (room(me->Position()) > kSafeDistance) return Steer(kZero);

    if (Time::Now() >= nextPlan) {
        nextPlan = Time::Now() + kPlanInterval;
        float best = 0;
        escape = kZero;
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 run = Direction(i) * ClearRun(me->Position(), Direction(i), kRetreatRun);
            const float score = room(me->Position() + run) + room(me->Position() + run / 3.f) + Length(run);
            if (score <= best) continue;
            best = score;
            escape = Normalized(run);
        }
    }
    Steer(escape);
}

void Autopilot::WalkTo(Vec3 goal) {
    if (Time::Now() >= nextPlan) {
        nextPlan = Time::Now() + kPlanInterval;
        route = PlanRoute(me->Position(), goal, Leaps());
    }
    while (route.size() > 1 && DistanceTo(route.front()) < kWaypointReach) route.erase(route.begin());
    Steer(route.empty() ? kZero : ClampLength(Flat(route.front() - me->Position()), 1));
}

/// The fighter faces the way that it walks, so circling the stick whirls whatever it holds.
void Autopilot::Spin() {
    spinSeconds += Time::Delta();
    Steer(AngleAxis(kSpinDegreesPerSecond * Time::Delta(), kUp) * Normalized(Flat(me->Owner().Forward())));
}

void Autopilot::Steer(Vec3 tilt) { thumb.Push(*joystick, tilt); }

template <class Test>
const Brain* Autopilot::NearestBot(Test test) const {
    const Brain* nearest = nullptr;
    for (const AiBrain* bot : AiManager::Instance().aiBrains) {
        if (!bot || !bot->IsInPlay() || !test(*bot)) continue;
        if (bot->MuscleRig->Mode() != RigMode::Active) continue;  // A reserve, still waiting.
        if (!nearest || DistanceTo(bot->Position()) < DistanceTo(nearest->Position())) nearest = bot;
    }
    return nearest;
}

const MonsterProp* Autopilot::LooseWeapon() const {
    for (const MonsterProp* prop : FindAllInScene<MonsterProp>()) {
        if (!prop->CanHit() && FindFoothold(prop->Position())) return prop;
    }
    return nullptr;
}

std::vector<Leap> Autopilot::Leaps() const {
    std::vector<Leap> leaps;
    for (const JumpSpring* pad : FindAllInScene<JumpSpring>()) {
        if (pad->spring && pad->targetPoint)
            leaps.push_back({pad->spring->Position(), pad->targetPoint->Position()});
    }
    return leaps;
}

float Autopilot::DistanceTo(Vec3 point) const { return Length(Flat(point - me->Position())); }

}  // namespace dustup
