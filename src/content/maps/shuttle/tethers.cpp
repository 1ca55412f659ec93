/*
 * Puts an arch over the deck and hangs a rope from it for each fighter. The arch carries the
 * collider and the tag of ShuttleRopeSimulation, while one shared focus point high above gives the
 * ropes their common centre. AddRope then fills in a simulation for one fighter, with a line to
 * draw it and a runner for its upper end.
 */
#include "content/maps/shuttle/tethers.h"

#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/drawables/line_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/brain/player_brain.h"
#include "game/levels/mechanisms/shuttle_rope_simulation.h"

namespace dustup {
namespace {

using namespace map_palette;

/// From here a rope bears nearly all of a fighter's weight, so whoever leaves the deck floats level with it.
constexpr float kRailHeight = 5.7f;
// Half the length of the straight rail. For a fighter at deck height, the line to the focus
// crosses the rail at (18 - 5.7) / 18 = 0.683 of the fighter's x, so x = 4.5 gives 3.1, and the
// rail's end is reached at x = 8.2.
constexpr float kRailReach = 5.6f;
constexpr float kFootReach = 7.8f;
/// A rope's end is where the line from its fighter to this height meets the rail.
constexpr float kFocusHeight = 18;

Model Arch() {
    const float shoulder = kRailReach + 0.8f;
    Model arch = Pipe({{-kFootReach, 0, 0},
                       {-shoulder, kRailHeight, 0},
                       {shoulder, kRailHeight, 0},
                       {kFootReach, 0, 0}},
                      0.2f)
                     .Glossy(kTeal);
    Model side = Cone(0.75f, 1.1f, 0.4f).Matte(kNavy).Banded(kGold, 0.35f, 0.7f).At(kFootReach - 0.1f, 0, 0);
    side += Ball(0.46f).Glossy(kCoral).At(shoulder - 0.1f, kRailHeight - 0.1f, 0);
    return arch + side.Mirrored();
}

Prefab Runner(Color color) {
    return {"Runner", [color](GameObject& runner) {
                AddProp(runner, Cylinder(0.36f, 0.5f).Glossy(color).Turned(0, 0, 90));
            }};
}

void AddRope(GameObject& focus, GameObject& fighter) {
    Scene& scene = focus.OwningScene();
    const bool isPlayer = fighter.Get<PlayerBrain>() != nullptr;
    const Color color = isPlayer ? kGold : kCream;
    const Vec3 start{fighter.Position().x, kRailHeight, focus.Position().z};

    GameObject& object = scene.Create("Rope");
    object.Add<LineRenderer>(0.13f).block.SetColor("_Color", color);
    auto& rope = object.Add<ShuttleRopeSimulation>();
    rope.OnPlayerEvent = isPlayer;
    rope.CharacterMassControl = fighter.GetInParents<MassControl>();
    rope.ArchCenter = focus;
    // The runner is created inactive, as a pattern for the simulation to use, and starts straight
    // above its fighter.
    rope.AttachPointPrefab = scene.Spawn(Runner(color), {.position = start, .active = false});
}

}  // namespace

void AddTethers(GameObject& set, float z, std::initializer_list<GameObject*> fighters) {
    GameObject& arch = AddProp(set, Arch(), {{0, 0, z}});
    arch.tag = ShuttleRopeSimulation::PULL_TAG;
    arch.SetLayer(kEmptyRaycastLayer);
    // Covers just the level part of the pipe, 11.2 long. The bends begin 0.8 further out on either
    // side, so no rope can take hold there.
    arch.Add<BoxCollider>(Vec3(2 * kRailReach, 0.1f, 1), kUp * kRailHeight);

    GameObject& focus = AddPiece(set, "Arch centre", {{0, kFocusHeight, z}});
    for (GameObject* fighter : fighters) AddRope(focus, *fighter);
}

}  // namespace dustup
