/*
 * Sets up what a map's round needs, in an order that lets the map build on it at once. The
 * constructor creates the managers, the weapon drop, the cameras and the empty set, then leaves
 * work that depends on the finished map to warm-up jobs. Fighters are spawned from prefabs, and
 * the object that holds their Brain is handed back.
 */
#include "content/maps/kit/arena.h"

#include "content/effects/effects_manager.h"
#include "content/layers.h"
#include "content/screens/round_screens.h"
#include "content/skins/skin_appliers.h"
#include "content/weapons/weapons.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/static_batch.h"
#include "engine/graphics/renderer.h"
#include "engine/navigation/nav_surface.h"
#include "game/core/round/game_events.h"
#include "game/core/round/level_manager.h"
#include "game/economy/catalogue/item.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/brain/gravity_control.h"
#include "game/fighters/brain/puppets_manager.h"
#include "game/fighters/combat/item_generator.h"

namespace dustup {
namespace {

/// Wider than any throw can reach, and deeper than any body falls in a step.
const Vec3 kAbyss{600, 60, 600};

LevelManager& AddLevel(Scene& scene, const ArenaPlan& plan) {
    LevelManager& level = scene.Add<LevelManager>();
    level.Level = scene.BuildIndex();
    level.fullTimeScore = plan.timeScore;
    // A plate the size of the floor, kept only for its extent. It is switched off, so it is not
    // drawn.
    level.areaRenderer = level.Owner().Add<MeshRenderer>(Plate(plan.size.x, plan.size.y).ToMesh());
    level.areaRenderer->SetEnabled(false);
    return level;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, so
// keep the two alike.
Arena::Arena(Scene& scene, const ArenaPlan& plan)
    : scene(scene),
      level(AddLevel(scene, plan)),
      director(scene.Add<AiManager>()),
      spawns(scene.Add<PuppetsManager>()),
      weapons(scene.Create("Weapon drop", plan.weaponDrop).Add<ItemGenerator>()),
      effects(AddEffectsManager(scene)),
      camera(AddCameras(scene, plan.view)),
      set(scene.Create("Set")) {
    const LayerMask ground = LayerMask::Of(kGroundLayer);
    scene.Add<GameEvents>();
    scene.Add<BrainFinder>();
    AddSkinAppliers(scene);
    scene.Add<GravityControl>().groundLayerMask = ground;
    scene.Add<Atmosphere>(plan.sky).restingPitch = plan.view.pitch;
    weapons.WeaponToGenerate = WeaponPrefab(kStarterWeapon);
    // The box is centred half its height down, so its top lies at the kill height: -7 gives a span
    // from -67 to -7.
    AddKillVolume(set, Bounds::Around({0, plan.killHeight - kAbyss.y / 2, 0}, kAbyss));

    // These run once the map's own function has ended.
    scene.WarmUp([&stills = set] { BatchStatic(stills); });
    // The jobs hold references to the set and the scene, not to the Arena, which may be gone when
    // they run.
    scene.WarmUp([&scene] { AddRoundScreens(scene); });
    if (plan.navigation) NavSurface::AddTo(scene, ground);
    Renderer::WarmUp(scene);
}

GameObject& Arena::AddPlayer(Vec3 position) { return AddFighter(PlayerPrefab(), position, kBack); }

void Arena::AddRevivePoint(GameObject& parent, Vec3 position) {
    // Set by the first point added. Further calls simply add to the choice.
    spawns.manualSpawn = true;
    spawns.manualSpawnPoints.push_back(AddPiece(parent, "Revive point", {position}));
}

GameObject& Arena::AddFighter(const Prefab& prefab, Vec3 position, Vec3 facing) {
    // Flattening keeps the fighter upright. A bot at (-4, 0, 3.5) faces (4, 0, -3.5). The Brain
    // sits below the prefab's root, hence the search.
    return scene.Spawn(prefab, {position, LookRotation(Flat(facing))}).GetInChildren<Brain>()->Owner();
}

}  // namespace dustup
