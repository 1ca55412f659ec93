#pragma once

#include <initializer_list>
#include <string>

#include "engine/graphics/particles/particle_effect.h"

/// What the effects are put together from.
namespace dustup::effects {

inline constexpr Color kCream = Hex(0xFFFBF2);
inline constexpr Color kLemon = Hex(0xFFE03C);
inline constexpr Color kAmber = Hex(0xFFB62E);
inline constexpr Color kOrange = Hex(0xFF7A1E);
inline constexpr Color kScarlet = Hex(0xFF3D4E);
inline constexpr Color kSoot = Hex(0x6E628F);
inline constexpr Color kAsh = Hex(0xA79DC4);

/// Every camera looks down at about this slant, so a ring about it lies flat on the screen.
inline constexpr Vec3 kTowardsCamera{0, 0.7f, -0.7f};

/// A new child of `parent` that plays the first layer, with a child of its own for each of the others.
ParticleEffect& AddEffect(GameObject& parent, std::string name, std::initializer_list<ParticleRecipe> layers);

/// The ragged star that marks the instant of a blow. It is at nearly full size in its first frame.
ParticleRecipe Flash(float size, Color rim, Color core);
/// Streaks that shoot out across the screen from the edge of a flash of that size.
ParticleRecipe Rays(int count, float size, Color color);
ParticleRecipe ShockRing(float size, ParticleFacing facing);
/// Stars that pop out and drop.
ParticleRecipe Stars(int count, float speed, float size);
/// Puffs that bloom into one outlined cloud of about that radius.
ParticleRecipe Cloud(int count, float radius, Color color);
/// Puffs that roll away over the ground, about as far as `radius`.
ParticleRecipe GroundDust(int count, float radius);
/// Tumbling bits, thrown up.
ParticleRecipe Chips(int count, float speed, std::vector<Color> colors);
/// Blobs thrown up to `spread` degrees off `axis`.
ParticleRecipe Drops(int count, Vec3 axis, float spread, float speed, std::vector<Color> colors);

}  // namespace dustup::effects
