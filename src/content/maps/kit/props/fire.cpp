/*
 * Sets up fire that plays by itself on unscaled time, so a frozen round does not stop it, and a
 * brazier that carries such flames at its rim.
 */
#include "content/maps/kit/props/fire.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/particles/particle_effect.h"

namespace dustup {

void AddFlames(GameObject& parent, Vec3 position, float radius) {
    ParticleEffect& flames = AddFireEffect(AddPiece(parent, "Flames", {position}), radius);
    flames.playOnAwake = true;
    flames.UseUnscaledTime();
}

void AddBrazier(GameObject& parent, Vec3 position) {
    constexpr float kRim = 2.6f;
    // Pairs of radius and height, from the foot up. The last point, at radius 0, closes the top
    // under the embers.
    const Contour profile = {{0.5f, 0},     {0.16f, 0.35f}, {0.14f, 1.8f},
                             {0.6f, 2.05f}, {0.75f, kRim},  {0, kRim}};
    const Model embers = Disc(0.6f).Glowing(0xFF7A1E).At(0, kRim + 0.02f, 0);
    AddProp(parent, Lathe(profile, 0, 8).Matte(map_palette::kNavy) + embers, {position});
    AddFlames(parent, position + kUp * kRim, 0.42f);
}

}  // namespace dustup
