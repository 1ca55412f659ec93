/*
 * At creation the renderer's bounds become a rectangle from which random points are drawn, and a
 * ray cast straight down tells ground from acid at such a point. The time score waits for the
 * level start event, then falls once a second until the round is over.
 */
#include "game/core/round/level_manager.h"

#include "engine/base/random.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/physics_layer.h"
#include "game/core/round/game_events.h"

namespace dustup {
namespace {

constexpr Vec3 kAreaMargin{4, 0, 4};
constexpr int kScoreLostPerSecond = 6;
constexpr int kSafePositionTries = 32;

enum class Footing { Ground, Acid, Nothing };

// The ray starts 200 above the point and the first thing it meets decides, so acid lying over
// ground counts as acid. Whatever the mask lets through that is not on the ground layer is taken
// for acid.
Footing FootingAt(Vec3 point) {
    constexpr float kProbeHeight = 200;
    const PhysicsLayer& layers = PhysicsLayer::Instance();
    const auto hit =
        PhysicsWorld::Get().Raycast(point + kUp * kProbeHeight, kDown, kInfinity, layers.DeathMaskAcid);
    if (!hit) return Footing::Nothing;
    return hit->collider->Owner().Layer() == layers.Ground ? Footing::Ground : Footing::Acid;
}

}  // namespace

void LevelManager::OnCreate() {
    Singleton::OnCreate();
    // Without a renderer both corners stay at zero, and the area shrinks to the origin.
    if (!areaRenderer) return;

    const Bounds bounds = areaRenderer->WorldBounds();
    minArea = Flat(bounds.min) + kAreaMargin;
    maxArea = Flat(bounds.max) - kAreaMargin;
}

void LevelManager::OnStart() {
    GameEvents::Instance().LevelStartEvent.Subscribe(this, &LevelManager::OnLevelStart);
}

void LevelManager::OnLevelStart() { StartRoutine(CountTimeScoreDown()); }

Routine LevelManager::CountTimeScoreDown() {
    // The test comes before the wait, so the second in which the round ends still costs its 6
    // points. The sum may fall below zero here; GetFullTimeScore hides that.
    while (!GameEvents::Instance().RoundIsOver) {
        co_await Seconds(1);
        fullTimeScore -= kScoreLostPerSecond;
    }
}

Vec3 LevelManager::GetPositionInArea() const {
    return {GameRandom().Range(minArea.x, maxArea.x), 0, GameRandom().Range(minArea.z, maxArea.z)};
}

Vec3 LevelManager::GetSafePositionInLevelArea() const {
    for (int tries = 0; tries < kSafePositionTries; ++tries) {
        const Vec3 point = GetPositionInArea();
        // A point with nothing under it passes here, although IsPositionSafe refuses it.
        if (FootingAt(point) != Footing::Acid) return point;
    }
    return Lerp(minArea, maxArea, 0.5f);
}

bool LevelManager::IsPositionSafe(Vec3 postion) const { return FootingAt(postion) == Footing::Ground; }

}  // namespace dustup
