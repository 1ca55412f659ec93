/*
 * Makes puddles of goo and hands them to a press, or to a prefab that finds its own floor. A
 * puddle made for a press is added switched off, and spreads when something switches it on; the
 * prefab switches its own on at once. `AddGoo` also makes the press's effects, and searches the
 * whole scene for the fighters that the press has to know.
 */
#include "content/maps/kit/set_pieces/goo.h"

#include <array>

#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/player_brain.h"
#include "game/levels/traps/pressing_hydraulic.h"

namespace dustup {
namespace {

constexpr float kSunkenDepth = 0.55f;  ///< The press sets a puddle's origin this far under the floor.

/// Wobbles out from nothing when it is switched on.
class SpreadingGoo : public Component {
public:
    void OnEnable() override {
        constexpr float kSpreadTime = 0.9f;
        // The scale is set back on every enable, so a puddle that is used again spreads again. The
        // height stays at 1 at the start, so only the width springs from a fifth.
        Owner().SetLocalScale({0.2f, 1, 0.2f});
        StartTween(kSpreadTime).ScaleTo(kOne).With(Ease::OutElastic);
    }
};

/// Drops its object onto the ground below.
class SettlingGoo : public Component {
public:
    void OnStart() override {
        // Only the ground layer counts, so fighters and props in other layers can't catch the
        // puddle. If there is no ground below, the object stays where it is.
        const auto floor =
            PhysicsWorld::Get().Raycast(Position(), kDown, kInfinity, LayerMask::Of(kGroundLayer));
        // Sinks the object as deep as the press would, because the puddle's model is raised to
        // make up for it.
        if (floor) Owner().SetPosition(floor->point + kDown * kSunkenDepth);
    }
};

/// A splat with a startled pair of eyes afloat in it.
Model Puddle() {
    Model goo = Dome({1.6f, 0.32f, 1.45f}, 14);
    float yaw = 0;
    for (const float reach : {1.5f, 1.1f, 1.7f, 1.25f, 1.45f}) {
        const Model lobe = Dome({0.6f, 0.24f, 0.8f}, 8).At(0, 0, reach);
        // The yaw adds up from lobe to lobe, 71, 142 and so on to 355, which spreads the five
        // almost evenly without a regular star.
        goo += (lobe + Dome({0.26f, 0.16f, 0.3f}, 6).At(0.3f, 0, reach + 1.25f)).Turned(0, yaw += 71);
    }
    const Model eye =
        Ball(0.36f, 10).Glossy(map_palette::kCream) + Ball(0.16f, 6).Decal(0x2B1740).At(0, 0.2f, -0.18f);
    return goo.Glossy(kGooColor) + eye.At(-0.42f, 0.4f, 0) + eye.Turned(0, 0, -25).At(0.4f, 0.36f, 0.15f);
}

GameObject& AddPuddle(GameObject& parent) {
    static const Model puddle = Puddle();
    // The number of children picks one of three yaws, so that puddles side by side don't look the
    // same.
    const float yaw = static_cast<float>(parent.ChildCount() % 3 - 1) * 35;
    // The lift cancels the sunken origin and leaves the goo 0.03 above the floor, clear of
    // flickering.
    GameObject& goo = AddFlooring(parent, puddle.At(0, kSunkenDepth + 0.03f, 0), {.yaw = yaw});
    goo.name = "Goo";
    goo.Add<SpreadingGoo>();
    goo.SetActive(false);
    return goo;
}

}  // namespace

Prefab GooPrefab() {
    return {"Remains", [](GameObject& remains) {
                remains.Add<SettlingGoo>();
                AddPuddle(remains).SetActive(true);
            }};
}

void AddGoo(Arena& arena, PressingHydraulic& press, float reach) {
    // The effects and puddles are placed under the press as it stands now, which is why it must
    // already be where it comes down.
    GameObject& remains = arena.scene.Create("Remains", Flat(press.Position()));
    // The player and the bots share one splash.
    press.playerSplashParticleSystem = press.aiSplashParticleSystem = AddCrushEffect(remains);
    press.aiSplashParticleSystem->Owner().SetLocalRotation(Euler(-90, 0, 0));
    press.explosionVfx = AddSquashEffect(remains);
    press.dustVfx = AddDustEffect(remains, reach);
    press.playerGoo = AddPuddle(remains);
    press.playerRevivedGoo = AddPuddle(remains);

    // Pointers to the press's own fields, in matching order, let the loop fill them by number: the
    // second bot found goes to `AiBrain_b`, and its puddle to `AiGoo_b`.
    const std::array bots = {&press.AiBrain, &press.AiBrain_b, &press.AiBrain_c, &press.AiBrain_d};
    const std::array puddles = {&press.AiGoo, &press.AiGoo_b, &press.AiGoo_c, &press.AiGoo_d};
    std::size_t count = 0;
    for (int i = 0; i < arena.scene.RootCount(); ++i) {
        const GameObject& root = arena.scene.RootAt(i);
        // The press holds one player; if there were several, the last one found would stay.
        for (PlayerBrain* player : root.GetAllInChildren<PlayerBrain>()) press.playerBrain = player;
        // A fifth bot makes `at` throw, so too many fighters show up while the map is being built.
        for (AiBrain* bot : root.GetAllInChildren<AiBrain>()) {
            *bots.at(count) = bot;
            *puddles.at(count++) = AddPuddle(remains);
        }
    }
}

}  // namespace dustup
