/*
 * Assembles the playable room: managers and cameras, the fighter, the effects and HUD, then the
 * decorations, the dummy and the office. Objects that others refer to are made at once, while the
 * building of decorations and office is handed to `scene.WarmUp` as closures over them. The office
 * and the floor marks share the `Set` object, whose batching is queued last.
 */
#include "content/room/room_scene.h"

#include "content/effects/arena_cameras.h"
#include "content/effects/effects_manager.h"
#include "content/effects/prize_effects.h"
#include "content/fighters/fighter_prefabs.h"
#include "content/layers.h"
#include "content/room/decorations.h"
#include "content/room/office.h"
#include "content/room/training_dummy.h"
#include "content/screens/room_hud.h"
#include "content/skins/skin_appliers.h"
#include "engine/graphics/drawables/static_batch.h"
#include "engine/graphics/lighting/atmosphere.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "game/economy/decorations/decoration_template.h"
#include "game/economy/room/room_item_placer.h"
#include "game/economy/room/room_manager.h"
#include "game/fighters/brain/gravity_control.h"
#include "game/fighters/combat/item_generator.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {
namespace {

const Vec3 kPlayerStart{0, 0, -5.5f};
const Vec3 kDummyPlace{0, 0, 1.2f};
// Above the middle of the round rug, and well under the lid.
const Vec3 kWeaponDrop{0, 6, -3};
constexpr float kThrowableIds = 1000;

/// In the catalogue's order. The first to be bought are in view from the start, and the tall ones at the
/// back.
const Spot kPlaces[] = {
    {{-4.9f, 0, 3.2f}, -15}, {{4.9f, 0, 3.2f}, 15},  {{-11, 0, 4.2f}, -70},    {{11, 0, 4.2f}, 70},
    {{-9.8f, 0, 11.2f}},     {{-11, 0, -2.6f}, -70}, {{-7.5f, 0, -9.6f}, -20}, {{11.4f, 0, -2.6f}, 70},
    {{9.6f, 0, 11.2f}},      {{7.5f, 0, -9.6f}, 20}, {{-3.4f, 0, 11.4f}},      {{3.2f, 0, 11.1f}},
};

void AddFighter(Scene& scene) {
    AddSkinAppliers(scene);
    scene.Add<GravityControl>().groundLayerMask = LayerMask::Of(kGroundLayer);
    scene.Create("Weapon drop", kWeaponDrop).Add<ItemGenerator>();
    scene.Spawn(PlayerPrefab(), {kPlayerStart, LookRotation(kBack)});
}

// Returns the manager because the HUD is built with it.
VfxManager& AddSmashEffects(Scene& scene) {
    VfxManager& effects = AddEffectsManager(scene);
    effects.destructionVfx = AddDebrisEffect(effects.Owner());
    effects.dummyVfx = AddStuffingEffect(effects.Owner());
    effects.yellowHit = AddYellowHitEffect(effects.Owner());
    return effects;
}

void AddDecorations(Scene& scene, GameObject& set) {
    auto& placer = scene.Add<RoomItemPlacer>();
    placer.GrabbableRoomItemIdMult = kThrowableIds;
    // One effect serves all the decorations.
    ParticleEffect& shards = AddGlassEffect(scene.Create("Broken glass"));

    const auto catalogue = LoadDecorationTemplates();
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        // Places and catalogue are paired by index, so the catalogue needs at least twelve
        // entries: `at` throws on a missing one. Entries past the twelfth get no place.
        const auto& item = catalogue.at(i);
        GameObject& object = AddPiece(placer.Owner(), item->prefab.name, kPlaces[i]);
        // `item` is captured by value because `catalogue` is a local, and a reference into it
        // would dangle once this function returns. The object and the shards belong to the scene
        // and must outlive the closure.
        scene.WarmUp([&object, item, &shards] { BuildSmashable(object, *item, shards); });
        AddFloorMark(set, kPlaces[i]);
    }
}

}  // namespace

void BuildRoomScene(Scene& scene) {
    const ArenaView view{
        .height = 19, .distance = 18, .pitch = 39, .halfWidth = 13, .turn = 6, .home = false};
    scene.Add<RoomManager>();
    // Takes its pitch from `view`, so that sky and cameras stay in step when the view is changed.
    scene.Add<Atmosphere>(Sky{.horizonHeight = 0.62f}).restingPitch = view.pitch;
    AddCameras(scene, view);
    AddFighter(scene);
    AddRoomHud(scene, AddSmashEffects(scene));

    GameObject& set = scene.Create("Set");
    AddDecorations(scene, set);
    AddTrainingDummy(scene, kDummyPlace);
    scene.WarmUp([&set] { AddOffice(set); });
    // Queued after the office, since batching can take in just what `set` holds by then. Keep
    // anything that adds to `set` ahead of it.
    scene.WarmUp([&set] { BatchStatic(set); });
    Renderer::WarmUp(scene);
}

}  // namespace dustup
