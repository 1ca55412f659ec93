/*
 * Makes a glowing sea that rises once, and readies the fighters for wading in it. AddAcidSea
 * creates one object at the tide's starting height and hangs the film, splashes, bubbles and
 * blisters from it, so an ObjectLifter on that object raises them together. ExposeToAcid then
 * joins the fighters to the sea: each looks for the layer that the splashes were put on. It needs
 * the fighters to exist already.
 */
#include "content/maps/island/acid_sea.h"

#include "content/effects/effect_kit.h"
#include "content/fighters/fighter_skeleton.h"
#include "content/layers.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/set_pieces/water.h"
#include "engine/base/random.h"
#include "engine/graphics/drawables/mesh_renderer.h"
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
constexpr Color kDeepAcid = Hex(0x35E052);
constexpr Color kSlick = Hex(0xDFFF3A);
constexpr Color kFroth = Hex(0xF4FF9A);

/// A glowing film just above the surface. Where it laps over the sand it draws the shore, at any tide.
Model Shallows() {
    constexpr float kReach = 19;
    constexpr float kFadeWidth = 12;
    // Two rings, so that there are vertices at radius 7, where the fade begins. Colour is blended
    // between vertices, and a single ring would spread the fade right in to radius 3.
    Model film = Ring(kReach - kFadeWidth, kReach) + Ring(3, kReach - kFadeWidth);
    film = film.Decal(kSlick);
    for (Vertex& vertex : film.vertices) {
        // Opacity is 0.7 up to radius 7, 0.35 at 13 and nothing at 19, so the film has no visible
        // outer edge.
        vertex.color.a = PackFraction(0.7f * Clamp01((kReach - Length(vertex.position)) / kFadeWidth));
    }
    return film.At(0, 0.06f, 0);
}

/// They rise in a ring round the island.
void AddBubbles(GameObject& sea) {
    // The negative gravity is what makes them rise. They leave at a nearly flat angle and grow
    // until the end of their lives.
    const ParticleRecipe bubbles{.emission = {.rate = 40, .loop = true, .angle = {89.5f}, .radius = {9, 22}},
                                 .motion = {.life = {0.9f, 1.6f}, .gravity = -1.2f},
                                 .look = {.shape = ParticleShape::Bubble,
                                          .colors = {kFroth},
                                          .core = Hex(0xFFFFFF),
                                          .size = {0.35f, 0.85f},
                                          .growth = {.start = 0.1f, .peakAt = 1},
                                          .lift = 0.5f}};
    const ParticleRecipe fumes{
        .emission = {.rate = 7, .loop = true, .angle = {89.5f}, .radius = {12, 26}},
        .motion = {.life = {1.8f, 2.6f}, .gravity = -1.1f},
        .look = {.colors = {kFroth.WithAlpha(0.45f)}, .size = {0.7f, 1.3f}, .fade = 0.5f}};
    effects::AddEffect(sea, "Bubbles", {bubbles, fumes}).playOnAwake = true;
}

/// Fat bubbles that swell and sink, in groups that take turns.
void AddBlisters(GameObject& sea) {
    // A fixed seed, so the blisters lie in the same places in every round.
    Random random(16);
    // Each group is one mesh with one motion. The unequal periods keep the three out of step.
    for (const float period : {2.3f, 3.1f, 3.8f}) {
        Model group;
        for (int i = 0; i < 14; ++i) {
            const Vec2 place = Polar(random.Range(0.f, 360.f), random.Range(11.f, 30.f));
            group += Ball(random.Range(0.7f, 1.3f), 12).Above(-0.3f).At(place.x, -0.25f, place.y + 1);
        }
        AddFlooring(sea, group.Glossy(0xC4FF3A).Outlined(0.6f))
            .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.45f, 0}, .period = period});
    }
}

// Takes the character object itself, since the Brain is required from that same object. The mask
// must name the layer that AddAcidSea gives to the splashes, or wading goes unnoticed.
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
    // The scroller and the renderer below must hold the same material, or the surface would stand
    // still.
    flow.AcidMaterial = Material::Make(Shading::Backdrop, "Acid");
    flow.xSpeed = 0.012f;
    flow.ySpeed = -0.02f;
    const Model surface = Plate(kSeaSize.x, kSeaSize.y).Decal(kDeepAcid);
    sea.Add<MeshRenderer>(surface.Patterned(Pattern::Waves, kSlick, {17, 1, 17}).ToMesh(), flow.AcidMaterial);

    AddVeil(sea, Shallows());
    AddSplashes(sea, kSeaSize, kAcidColor).SetLayer(kAcidLayer);
    AddBubbles(sea);
    AddBlisters(sea);
    // Tells the round's AiManager that this map has a rising sea.
    arena.director.RisingAcid = true;
    return sea;
}

void ExposeToAcid(Arena& arena, GameObject& player, GameObject& firstBot, GameObject& secondBot) {
    auto& acid = arena.scene.Add<AcidFunctionallity>();
    acid.PlayerFollowCamera = arena.camera;
    Expose(player);
    acid.AiBrain1 = Expose(firstBot);
    acid.AiBrain2 = Expose(secondBot);
    // The half bodies are spawned now but switched off, one for each fighter. The numbers of the
    // bots' halves must pair with those of their brains.
    acid.PlayerHalfObject = arena.scene.Spawn(PlayerHalfPrefab(), {.active = false});
    acid.Ai1HalfObject = arena.scene.Spawn(BotHalfPrefab(), {.active = false});
    acid.Ai2HalfObject = arena.scene.Spawn(BotHalfPrefab(), {.active = false});
}

}  // namespace dustup
