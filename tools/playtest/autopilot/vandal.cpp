/*
 * Drives the player by thumb alone, one frame per Step. The way points to the nearest prop while
 * the hands are empty and to the nearest target once something is held; a wag and then a detour
 * turn it before it becomes a tilt. The frame counter times both, so they keep their rhythm across
 * calls.
 */
#include "playtest/autopilot/vandal.h"

#include "engine/scene/world.h"
#include "engine/ui/controls/joystick.h"
#include "game/economy/room/destructible_room_item.h"
#include "game/economy/room/room_dummy_target.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/combat/monster_prop.h"
#include "playtest/game_driver.h"

namespace dustup {
namespace {

/// This near, it wags the stick to swing what it holds.
constexpr float kSwingRange = 5;
constexpr float kWagDegrees = 100;
constexpr int kFramesAWag = 22;

// When a stride gets it nowhere, the next goes off at random.
constexpr int kFramesAStride = 40;
constexpr float kLeastStride = 1.5f;
constexpr float kLeastDetour = 45;

std::vector<Vec3> Targets() {
    std::vector<Vec3> targets;
    for (const DestructibleRoomItem* piece : FindAllInScene<DestructibleRoomItem>()) {
        if (!piece->Destroyed) targets.push_back(piece->Position());
    }
    if (const auto* dummy = FindInScene<RoomDummyTarget>()) targets.push_back(dummy->Position());
    return targets;
}

std::vector<Vec3> Props() {
    std::vector<Vec3> props;
    for (const MonsterProp* prop : FindAllInScene<MonsterProp>()) props.push_back(prop->Position());
    return props;
}

/// Level, and zero if there are no places.
Vec3 WayToNearest(Vec3 from, const std::vector<Vec3>& places) {
    const auto isNearer = [&](Vec3 a, Vec3 b) { return Distance(a, from) < Distance(b, from); };
    return places.empty() ? kZero : Flat(*std::min_element(places.begin(), places.end(), isNearer) - from);
}

}  // namespace

bool Vandal::Step() {
    const std::vector<Vec3> targets = Targets();
    if (targets.empty()) {
        Stop();
        return false;
    }

    const PlayerBrain& player = *FindInScene<PlayerBrain>();
    Vec3 way = WayToNearest(player.Position(), player.Grabbing() ? targets : Props());
    if (player.Grabbing() && glm::length(way) < kSwingRange) {
        // The beat changes after 22 frames: frames 0 to 21 turn the way by -100 degrees, 22 to 43
        // leave it, 44 to 65 turn it by 100, then it starts over.
        const int beat = frame / kFramesAWag % 3;
        way = AngleAxis(kWagDegrees * static_cast<float>(beat - 1), kUp) * way;
    }
    if (frame % kFramesAStride == 0) {
        // Having moved less than 1.5 in 40 frames counts as stuck. The detour then stays 45 to 315
        // degrees off the straight way, so it keeps clear of the blocked heading, and holds until
        // the next check.
        const bool blocked =
            Distance(std::exchange(lastPlace, player.Position()), player.Position()) < kLeastStride;
        detour = blocked ? whim.Range(kLeastDetour, 360 - kLeastDetour) : 0;
    }
    way = AngleAxis(detour, kUp) * way;
    ++frame;
    // A zero way has no direction, and normalizing it would divide by zero.
    thumb.Push(*FindInScene<Joystick>(), way == kZero ? kZero : glm::normalize(way));
    driver.Step();
    return true;
}

bool Vandal::SmashEverything(double limitSeconds) {
    const auto frames = static_cast<int>(std::ceil(limitSeconds / GameDriver::kFrame));
    for (int frame = 0; frame < frames; ++frame) {
        if (!Step()) return true;
    }
    Stop();
    return false;
}

}  // namespace dustup
