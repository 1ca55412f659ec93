#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace dustup {

/// Each particle draws its own value between the two.
struct Spread {
    float low = 0;
    float high = low;
};

/// Where and when particles are born. Lengths here and below are in the effect's own units: they grow with
/// its object's scale.
struct ParticleEmission {
    int burst = 0;       ///< Born at once when the effect starts.
    float rate = 0;      ///< Born each second after that.
    float duration = 0;  ///< Seconds for which `rate` lasts, unless the effect loops.
    bool loop = false;
    float delay = 0;

    /// Particles leave `angle` degrees off `axis`: {0, 180} is a ball, {0, 20} a jet, {90} a ring.
    Vec3 axis = kUp;
    Spread angle{0, 180};
    bool evenly = false;  ///< Spaces a burst evenly round the axis.
    Spread radius;        ///< How far along its way a particle starts.
    Vec3 box{0};          ///< Size of a box over which the starts are scattered.
    float rise = 0;       ///< Starts lie this much higher, however the object is turned.
};

struct ParticleMotion {
    Spread life{1};
    Spread speed;
    float gravity = 0;  ///< Downwards; negative rises.
    float drag = 0;   ///< Share of the speed lost each second; at 10 a particle covers a tenth of its speed.
    float orbit = 0;  ///< Degrees a second about the upright through the effect, for attached particles.
    bool attached = false;   ///< Particles travel with the effect's object, without turning with it.
    bool sustained = false;  ///< Particles stay at their full size for as long as the effect loops.
};

/// The order is the particle shader's.
enum class ParticleShape : std::uint8_t {
    Puff,  ///< A shaded ball. Outlined ones that overlap share one silhouette.
    Star,
    Burst,  ///< The ragged flash of a blow.
    Twinkle,
    Spark,
    Chip,
    Shard,
    Drop,
    Flame,
    Bubble,
    Ring,    ///< Thins as it ages.
    Target,  ///< A rimmed disc that fills from the middle as it ages.
    Splat,
};

enum class ParticleFacing { Camera, Motion, Ground };

/// Size over a particle's life, as shares of its full size, which it reaches at the share `peakAt` of its
/// life.
struct ParticleGrowth {
    float start = 0.4f;
    float peakAt = 0.2f;
    float end = 0;
};

struct ParticleLook {
    ParticleShape shape = ParticleShape::Puff;
    ParticleFacing facing = ParticleFacing::Camera;
    std::vector<Color> colors;      ///< Each particle takes one; none means white.
    std::optional<Color> endColor;  ///< Taken on through the middle of its life.
    std::optional<Color> core;      ///< The shape's heart or highlight.
    bool outlined = false;
    Spread size{0.3f};  ///< Radius.
    ParticleGrowth growth;
    float fade = 0;     ///< The last share of its life, over which it fades out.
    float stretch = 0;  ///< Seconds of travel by which a particle that faces its motion is drawn longer.
    float spin = 0;     ///< At most this many degrees a second, either way, from a random angle.
    float tumble = 0;   ///< Flips a second, like a falling scrap of paper.
    float lift = 0;     ///< Drawn as if this much nearer the eye, so that what it touches does not hide it.
};

struct ParticleRecipe {
    ParticleEmission emission;
    ParticleMotion motion;
    ParticleLook look;
};

}  // namespace dustup
