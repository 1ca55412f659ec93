#include "content/maps/turbine/great_fan.h"

#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/fighters/locomotion/character_hover.h"
#include "game/levels/kill_zones/kill_zone.h"
#include "game/levels/mechanisms/turbin_functions.h"
#include "game/levels/scenery/object_rotator.h"
#include "game/levels/scenery/spin_blur.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr int kBladeCount = 7;
/// Fighters stand while they are under this, and swim on the air once their knees are above it.
constexpr float kHoverHeight = 1.8f;
/// Just over the blades, which it smears.
constexpr float kBlurHeight = 0.2f;

/// Scythes with red-hot tips.
Model Blades(float radius) {
    Contour outline = {{-0.05f, 0.1f},  {0.07f, 0.1f},  {0.17f, 0.45f},  {0.13f, 0.75f},
                       {-0.02f, 0.93f}, {-0.3f, 0.95f}, {-0.14f, 0.74f}, {-0.07f, 0.45f}};
    for (Vec2& point : outline) point *= radius;
    const Model blade =
        Slab(outline, 0.24f, 0.08f).Glossy(0xE6EEFF).Banded(kCoral, 0.7f * radius, radius, kForward);
    const Model spinner =
        Lathe({{1.5f, -0.4f}, {1.45f, 0.3f}, {0.8f, 1.2f}, {0, 1.8f}}, 0.1f, 20).Glossy(kGold);
    return blade.Turned(0, 0, 8).Around(kBladeCount) + spinner.Banded(kNavy, 0.45f, 0.85f);
}

/// What the eye keeps of the blades at full speed: a wake behind each that fades back towards the one before,
/// so that the sweep reads one way however far the blades jump between two frames.
Model BladeBlur(float radius) {
    constexpr float kTrailingEdge = -10;  // Degrees from a blade's middle.
    constexpr float kHub = 0.24f;
    Model wake;
    for (const float length : {14.f, 28.f, 42.f}) {
        const float from = kTrailingEdge - length;
        wake += Ring(kHub * radius, 0.95f * radius, from, kTrailingEdge).Decal(0xE6EEFF).Faded(0.22f);
        wake += Ring(0.72f * radius, 0.95f * radius, from, kTrailingEdge).Decal(kCoral).Faded(0.18f);
    }
    return wake.Around(kBladeCount) + Ring(kHub * radius, 0.95f * radius).Decal(0xE6EEFF).Faded(0.12f);
}

/// A sheet that only the fighters' downward rays meet.
GameObject& AddHoverSheet(GameObject& parent, const Bounds& draught, float height) {
    GameObject& sheet = AddPiece(parent, "Hover ground", {WithY(draught.Center(), height)});
    sheet.SetLayer(kHoverLayer);
    sheet.Add<BoxCollider>(WithY(draught.Size(), 0.05f)).isTrigger = true;
    return sheet;
}

}  // namespace

void AddGreatFan(Arena& arena, Vec3 hub, float radius, const Bounds& draught) {
    GameObject& fan = arena.scene.Create("Fan", hub);
    GameObject& blades = AddProp(fan, Blades(radius));
    auto& blur = blades.Add<SpinBlur>();
    blur.spinner = blades.Add<ObjectRotator>();
    blur.veil = AddVeil(blades, BladeBlur(radius), {kUp * kBlurHeight}).Require<MeshRenderer>();
    fan.Add<CylinderCollider>(radius + 1, 1.f).isTrigger = true;
    fan.Add<TurbinDeathCollider>().myCrushVfx = AddCrushEffect(fan);

    GameObject& wind = arena.scene.Create("Wind");
    wind.Add<BoxCollider>(draught.Size(), draught.Center()).isTrigger = true;
    auto& turbine = wind.Add<TurbinFunctions>();
    turbine.TurbinOffDurartion = 6;
    turbine.TurbinOnDuration = 6;

    GameObject& vents = wind.CreateChild("Vents", Flat(draught.Center()), LookRotation(kUp, kBack));
    turbine.turbinAirParticles = AddWindEffect(vents, {draught.Size().x * 0.7f, draught.Size().z * 0.8f, 1});

    AddHoverSheet(arena.Set(), draught, kHoverHeight).tag = CharacterHover::HOVER;
    AddHoverSheet(arena.Set(), draught, -0.1f);
}

}  // namespace dustup
