/*
 * Builds a goal from a frame, a net, a floor and three solid walls, with a trigger inside that
 * does the scoring. Everything hangs from one object placed at the goal line, so its position and
 * yaw carry the visible parts, the walls and the gate together. Sizes derive from kGoalSize.
 */
#include "content/maps/stadium/goal.h"

#include "content/effects/prize_effects.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/sports.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/levels/kill_zones/kill_zone.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kPostX = kGoalSize.x / 2;
constexpr float kCordSpacing = 0.5f;
/// A body has to be seen in the net before it counts.
constexpr float kScoringDepth = 1.7f;

Model Frame() {
    const Model mouth =
        Pipe({{-kPostX, 0, 0}, {-kPostX, kGoalSize.y, 0}, {kPostX, kGoalSize.y, 0}, {kPostX, 0, 0}}, 0.25f);
    // The top back corner on one side. The last beam stops at x = 0, because mirroring supplies
    // the other half of the back bar.
    const Vec3 corner(kPostX, kGoalSize.y, kGoalSize.z);
    const Model stay = Beam(corner * Vec3(1, 1, 0), corner, 0.14f, 0) + Beam(corner, Flat(corner), 0.14f, 0) +
                       Beam(corner, corner * Vec3(0, 1, 1), 0.14f, 0);
    return mouth.Glossy(kCream).Banded(kCoral, 0.8f, 1.5f).Banded(kCoral, 2.3f, 3) +
           stay.Decal(kCream).Mirrored();
}

Model Net() {
    const Model back = Netting(kGoalSize.x, kGoalSize.y, kCordSpacing).At(0, 0, kGoalSize.z);
    const Model roof = Netting(kGoalSize.x, kGoalSize.z, kCordSpacing).Turned(90).At(0, kGoalSize.y, 0);
    const Model side =
        Netting(kGoalSize.z, kGoalSize.y, kCordSpacing).Turned(0, 90).At(kPostX, 0, kGoalSize.z / 2);
    return (back + roof + side.Mirrored()).Decal(0xFFFFFF).Faded(0.7f);
}

Model Goalmouth() {
    // The line lies 0.02 above the coral floor, so that the two do not share a plane.
    const Model line = Plate(kGoalSize.x, 0.8f).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1.1f);
    return Plate(kGoalSize.x, kGoalSize.z).Decal(kCoral).At(0, 0, kGoalSize.z / 2) + line.At(0, 0.02f, 0.3f);
}

}  // namespace

void AddGoal(Arena& arena, Spot line) {
    GameObject& goal = AddPiece(arena.Set(), "Goal", line);
    AddProp(goal, Frame());
    AddVeil(goal, Net());
    // Raised to 0.06 to lie over the stadium's pitch, whose topmost layer, the streamers, is at
    // 0.05.
    AddFlooring(goal, Goalmouth(), {{0, 0.06f, 0}});

    // The centre of the goal's volume, (0, 2, 1.6). The walls are set out from it on both sides
    // and at the back, which leaves the mouth open.
    const Vec3 middle = kGoalSize * Vec3(0, 0.5f, 0.5f);
    for (const Vec3& side : {kLeft, kRight})
        AddGround(goal, Bounds::Around(middle + side * kPostX, {0.4f, kGoalSize.y, kGoalSize.z}));
    AddGround(goal, Bounds::Around(middle + kForward * middle.z, {kGoalSize.x, kGoalSize.y, 0.4f}));

    // Clear of the sides, so that nobody scores by leaning on the net from outside.
    GameObject& gate = AddPiece(goal, "Gate", {{0, 0, kScoringDepth}});
    // The gate is 6 wide, from -3 to 3, while the inner faces of the side walls are at 4 either
    // way. It is centred on the ground, so twice the goal's height is needed to reach 4 above it.
    // As a trigger it lets bodies pass through.
    gate.Add<BoxCollider>(Vec3(kGoalSize.x - 2.4f, 2 * kGoalSize.y, 0.4f)).isTrigger = true;
    gate.Add<FootballGate>().goalVfx = AddConfettiEffect(AddPiece(gate, "Cheer", {kUp}));
}

}  // namespace dustup
