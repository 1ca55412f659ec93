/*
 * Listens for scene loads and, in a scene that has a Glow, sets up that glow and then the world's
 * gravity. A scene without one returns early and changes neither.
 */
#include "game/presentation/cameras/scene_glow_settings.h"

#include "engine/graphics/lighting/glow.h"
#include "engine/physics/physics_world.h"
#include "game/core/save/save_data.h"

namespace dustup {
namespace {

constexpr int kLastPlainWeapon = 1048;
constexpr float kBloomScattering = 4;
constexpr float kBloomIntensity = 3;
constexpr Vec3 kOrbitGravity{0, -4, 0};

}  // namespace

void SceneGlowSettings::OnStart() {
    World::Get().sceneLoaded.Subscribe(this, &SceneGlowSettings::OnSceneLoaded);
}

void SceneGlowSettings::OnSceneLoaded(Scene& scene) {
    Glow* glow = FindInScene<Glow>();
    if (!glow) return;

    // Weapon 1049 keeps the glow in any scene, while 1048 keeps it in the weapon shop alone.
    const bool showsGold =
        SaveData::Instance().GetCurrentWeapon() > kLastPlainWeapon || scene.Name() == "WeaponShopScene";
    if (!showsGold) glow->SetEnabled(false);
    glow->quality = Glow::Quality::High;
    glow->bloomScattering = kBloomScattering;
    glow->bloomIntensity = kBloomIntensity;

    // Gravity belongs to the whole world, so the default is written back as well, or the orbit
    // value would outlast its level.
    PhysicsWorld::Get().gravity = scene.Name() == "Level_22_Shatell" ? kOrbitGravity : defaultGravity;
}

}  // namespace dustup
