#include "content/maps/ww2/rockets.h"

#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/set_pieces/blast.h"
#include "game/levels/attackers/missile_spawner.h"
#include "game/levels/victims.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kSpeed = 8;
constexpr float kBlastRadius = 4;

/// Points a rocket's body the way that it flies, and marks where its dive will end.
class RocketPresenter : public Component {
public:
    Ref<ParticleEffect> warning;

    void OnEnable() override {
        constexpr float kGrowTime = 0.25f;
        diving = false;
        Owner().SetLocalRotation(LookRotation(kBack));
        Owner().SetLocalScale(Vec3(0.1f));
        StartTween(kGrowTime).ScaleTo(kOne);
    }

    void Update() override {
        if (!diving && Sight(kDown)) BeginDive();
    }

private:
    std::optional<RayHit> Sight(Vec3 direction) const {
        return PhysicsWorld::Get().Raycast(Position(), direction, kInfinity, LayerMask::Of(kGroundLayer));
    }

    void BeginDive() {
        constexpr float kTipTime = 0.2f;
        diving = true;
        StartTween(kTipTime).LocalRotateTo(LookRotation(kBack + kDown));
        if (const std::optional<RayHit> hit = Sight(kBack + kDown)) PlayAt(*warning, hit->point);
    }

    bool diving = false;
};

/// Its nose is at the origin, pointing along +z.
Model Rocket() {
    const Contour profile = Spline({{0.35f, -3.2f}, {0.68f, -2.3f}, {0.7f, -1.3f}, {0.42f, -0.45f}, {0, 0}});
    const Model hull =
        Lathe(profile, 0, 12).Glossy(kCream).Banded(kCoral, -1, 0.1f).Banded(kNavy, -1.25f, -1);
    const Model fin =
        Extrude({{0.4f, -3.1f}, {1.3f, -3.6f}, {1.25f, -2.7f}, {0.6f, -2}}, 0.14f).Matte(kCoral);
    return (hull + fin.Around(4).Turned(0, 45)).Turned(90);
}

/// Sparks that run ahead of the nose in a dive. The first to touch the ground sets the rocket off.
ParticleRecipe Feelers() {
    return {.emission = {.rate = 120, .loop = true, .axis = Normalized(kBack + kDown), .angle = {0, 10}},
            .motion = {.life = {0.05f}, .speed = {22}},
            .look = {.shape = ParticleShape::Twinkle, .colors = {kGold}, .size = {0.15f}}};
}

void BuildRocket(GameObject& rocket, ParticleEffect& warning) {
    rocket.Add<WWRocket>().speed = kSpeed;
    ParticleEffect& feelers = rocket.Add<ParticleEffect>(Feelers());
    feelers.collidesWith = LayerMask::Of(kGroundLayer);
    feelers.playOnAwake = true;

    static const Model model = Rocket();
    GameObject& body = AddProp(rocket, model);
    body.Add<RocketPresenter>().warning = warning;
    AddFireTrailEffect(AddPiece(body, "Nozzle", {kBack * 3.4f})).playOnAwake = true;
}

}  // namespace

void AddRocketBarrage(Arena& arena, Vec3 origin, float spread) {
    ParticleEffect& warning =
        AddWarningEffect(arena.scene.Create("Warning"), kBlastRadius, origin.y / kSpeed);

    // The spawner scatters rockets in its own space, so squeezing it narrows the barrage. Each rocket undoes
    // the squeeze for itself.
    const float squeeze = spread / RocketSpawner::kSpread;
    auto& spawner = arena.scene.Create("Rocket battery", origin).Add<RocketSpawner>();
    spawner.Owner().SetLocalScale({squeeze, 1, 1});
    spawner.rocketExplosion = AddBlast(arena, Explosion::Rocket, kBlastRadius);
    spawner.rocketPrefab = {"Rocket", [squeeze, &warning](GameObject& rocket) {
                                rocket.SetLocalScale({1 / squeeze, 1, 1});
                                BuildRocket(rocket, warning);
                            }};
}

}  // namespace dustup
