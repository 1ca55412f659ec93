#include "content/maps/island/acid_sea.h"

#include "content/effects/effect_kit.h"
#include "content/fighters/fighter_skeleton.h"
#include "content/layers.h"
#include "content/maps/kit/water.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/ui/text.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/locomotion/character_on_acid.h"
#include "game/levels/mechanisms/acid.h"
#include "game/levels/scenery/object_lifter.h"
#include "game/presentation/cameras/follow_camera.h"

namespace dustup {
namespace {

const Vec2 kSeaSize{360, 360};
constexpr Color kFroth = Hex(0xF4FF9A);

/// A ring of them, clear of the last dry ground.
void AddBubbles(GameObject& sea) {
    const ParticleRecipe bubbles{.emission = {.rate = 22, .loop = true, .angle = {89.5f}, .radius = {13, 24}},
                                 .motion = {.life = {0.9f, 1.6f}, .gravity = -1.2f},
                                 .look = {.shape = ParticleShape::Bubble,
                                          .colors = {kFroth},
                                          .core = Hex(0xFFFFFF),
                                          .size = {0.3f, 0.75f},
                                          .growth = {.start = 0.1f, .peakAt = 1},
                                          .lift = 0.5f}};
    effects::AddEffect(sea, "Bubbles", {bubbles}).playOnAwake = true;
}

Brain& Expose(GameObject& character) {
    auto& wading = character.Add<CharacterOnAcid>();
    wading.AcidMask = LayerMask::Of(kAcidLayer);
    wading.Timer = AddCountdown(character, kFighterHeight + 1.5f);
    return character.Require<Brain>();
}

}  // namespace

GameObject& AddAcidSea(Arena& arena, const AcidTide& tide) {
    GameObject& sea = arena.scene.Create("Acid", kUp * tide.from);
    auto& lifter = sea.Add<ObjectLifter>();
    lifter.startDelay = tide.delay;
    lifter.targetPosition = kUp * tide.to;
    lifter.hasManualTimeAsSpeed = true;
    lifter.manualTime = tide.duration;

    auto& flow = sea.Add<AcidTextureScroll>();
    flow.AcidMaterial = Material::Make(Shading::Backdrop, "Acid");
    flow.xSpeed = 0.012f;
    flow.ySpeed = -0.02f;
    const Model surface = Plate(kSeaSize.x, kSeaSize.y).Glowing(kAcidColor, 0.5f);
    sea.Add<MeshRenderer>(surface.Patterned(Pattern::Waves, kFroth, {20, 1, 17}).ToMesh(), flow.AcidMaterial);

    AddSplashes(sea, kSeaSize, kAcidColor).SetLayer(kAcidLayer);
    AddBubbles(sea);
    arena.director.RisingAcid = true;
    return sea;
}

void ExposeToAcid(Arena& arena, GameObject& player, GameObject& firstBot, GameObject& secondBot) {
    auto& acid = arena.scene.Add<AcidFunctionallity>();
    acid.PlayerFollowCamera = arena.camera;
    Expose(player);
    acid.AiBrain1 = Expose(firstBot);
    acid.AiBrain2 = Expose(secondBot);
    acid.PlayerHalfObject = arena.scene.Spawn(PlayerHalfPrefab(), {.active = false});
    acid.Ai1HalfObject = arena.scene.Spawn(BotHalfPrefab(), {.active = false});
    acid.Ai2HalfObject = arena.scene.Spawn(BotHalfPrefab(), {.active = false});
}

}  // namespace dustup
