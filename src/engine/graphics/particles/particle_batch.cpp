/*
 * Poses, colours and fades each particle as a four-cornered card, then sorts the waiting cards and
 * draws them in one call. Cards from several effects wait in one list, so that they blend in the
 * right order with each other. Their facing, lift and distance are fixed when they are added, so
 * Flush needs the same view as the calls to Add before it.
 */
#include "engine/graphics/particles/particle_batch.h"

#include "engine/base/ease.h"
#include "engine/graphics/particles/particle_effect.h"

namespace dustup {
namespace {

/// The outline's share of the screen's height.
constexpr float kLineWidth = 1.7f / 960;
/// A tumbling particle is never thinner than this share of its size, or it would flicker.
constexpr float kThinnest = 0.2f;
constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

/// A card's centre, and the ways from there to its right and top edges.
struct CardPose {
    Vec3 center;
    Vec3 right;
    Vec3 up;
};

float SizeAt(const ParticleGrowth& growth, float age) {
    if (age <= growth.peakAt) return Lerp(growth.start, 1, Eased(Ease::OutCubic, age / growth.peakAt));
    return Lerp(1, growth.end, Eased(Ease::InQuad, InverseLerp(growth.peakAt, 1, age)));
}

// The seed stays with the particle, so its colour does not flicker from frame to frame. Without an
// end colour it blends into itself and stays as it is.
Color ColorOf(const ParticleLook& look, const Particle& particle) {
    const Color own = look.colors.empty() ? kWhite : look.colors[particle.seed % look.colors.size()];
    return Lerp(own, look.endColor.value_or(own), SmoothStep(particle.age));
}

// `fade` is the share of life, at its end, over which alpha runs out: with 0.25, age 0.9 leaves
// 0.1 / 0.25 = 0.4 of it. A fade of 0 skips the division and keeps the alpha.
PackedColor Faded(Color color, const ParticleLook& look, float age) {
    return Pack(color.WithAlpha(color.a * (look.fade > 0 ? Clamp01((1 - age) / look.fade) : 1)));
}

CardPose PoseOf(const ParticleLook& look, const Particle& particle, Vec3 origin, const View& view) {
    const float share = SizeAt(look.growth, particle.age);
    const float size = particle.size * share;
    const Vec3 center = origin + particle.position;

    if (look.facing == ParticleFacing::Motion) {
        // Removing the part of the velocity along the view keeps the card square to it. A particle
        // at rest, or flying straight along the view, has no heading left and takes the view's up.
        const Vec3 drift = particle.velocity - view.forward * Dot(particle.velocity, view.forward);
        const Vec3 heading = Normalized(drift) == kZero ? view.up : Normalized(drift);
        return {center, Cross(heading, view.forward) * size, heading * size + drift * look.stretch * share};
    }

    const bool level = look.facing == ParticleFacing::Ground;
    const Vec3 right = level ? kRight : view.right;
    const Vec3 up = level ? kForward : view.up;
    const float angle = Radians(particle.angle + particle.spin * particle.seconds);
    // The seed shifts the phase, so that particles born together do not tumble in step. A tumble
    // of 1 brings the card edge-on once a second.
    const float flip = look.tumble > 0 ? std::cos(kPi * look.tumble * particle.seconds + particle.seed) : 1;
    return {center, (right * std::cos(angle) + up * std::sin(angle)) * size,
            (up * std::cos(angle) - right * std::sin(angle)) * size * std::max(std::abs(flip), kThinnest)};
}

/// Slides a point along its line of sight, which changes its depth and not its place on the screen.
Vec3 Lifted(Vec3 point, float lift, const View& view) {
    // Nearer than twice the lift, the point goes only halfway, so it cannot reach or pass the eye.
    // The two cases meet at that distance: with lift 1, a point 4 away ends at 3, and one 2 away
    // ends at 1.
    const float distance = Distance(point, view.eye);
    return distance > 2 * lift ? Lerp(point, view.eye, lift / distance) : Lerp(point, view.eye, 0.5f);
}

}  // namespace

void ParticleBatch::Add(const ParticleEffect& effect, const View& view) {
    const ParticleLook& look = effect.recipe.look;
    const Vec3 origin = effect.ParticleOrigin();
    const float lift = look.lift * effect.Owner().WorldTransform().scale.x;

    for (const Particle& particle : effect.Particles()) {
        const CardPose pose = PoseOf(look, particle, origin, view);
        const Color color = ColorOf(look, particle);
        // The lift counts here too, so that the sorting agrees with where the corners end up.
        Card card{.distance = Dot(pose.center - view.eye, view.forward) - lift};
        for (size_t i = 0; i < card.corners.size(); ++i) {
            const Vec3 point = pose.center + pose.right * kCorners[i].x + pose.up * kCorners[i].y;
            card.corners[i] = {.position = Lifted(point, lift, view),
                               .corner = kCorners[i],
                               .color = Faded(color, look, particle.age),
                               .core = Faded(look.core.value_or(color), look, particle.age),
                               .form = {static_cast<uint8_t>(look.shape), InkMode::NoInk,
                                        PackFraction(particle.age), particle.seed}};
        }

        if (look.outlined && look.shape == ParticleShape::Puff) {
            // The ink goes behind the neighbouring puffs too, so only the cloud's edge shows it.
            AddCard(card, InkMode::InkOnly, 2 * particle.size);
            // Without a push back, the fill is drawn after its own ink. For a puff of size 0.5 at
            // distance 10 the ink sorts at 11, and so also comes before the fill of a neighbour at
            // 10.8.
            AddCard(card, InkMode::InsideInk);
        } else {
            AddCard(card, look.outlined ? InkMode::InkEdge : InkMode::NoInk);
        }
    }
}

// Takes the card by value, so that the caller can add the same one again with another ink and
// distance.
void ParticleBatch::AddCard(Card card, InkMode ink, float pushBack) {
    for (Corner& corner : card.corners) corner.form.ink = ink;
    card.distance += pushBack;
    cards.push_back(card);
}

void ParticleBatch::Flush(const View& view, Depth depth) {
    if (cards.empty()) return;
    // Blending depends on the order and these cards write no depth, so the farthest must be drawn
    // first.
    std::sort(cards.begin(), cards.end(),
              [](const Card& a, const Card& b) { return a.distance > b.distance; });
    corners.clear();
    indices.clear();
    for (const Card& card : cards) {
        const auto first = static_cast<uint32_t>(corners.size());
        // Two triangles share the diagonal from corner 0 to corner 2; the third card, for one,
        // gives 8, 9, 10 and 8, 10, 11.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        corners.insert(corners.end(), card.corners.begin(), card.corners.end());
    }
    cards.clear();

    using Attribute = gpu::Attribute;
    // The type and count of each attribute must follow the fields of Corner.
    geometry.SetVertices<Corner>(corners, {{0, 3, Attribute::Float, offsetof(Corner, position)},
                                           {1, 2, Attribute::Float, offsetof(Corner, corner)},
                                           {2, 4, Attribute::Fraction, offsetof(Corner, color)},
                                           {3, 4, Attribute::Fraction, offsetof(Corner, core)},
                                           {4, 4, Attribute::Byte, offsetof(Corner, form)}});
    geometry.SetIndices(indices);
    gpu::SetState({.blend = gpu::Blend::Premultiplied,
                   .depthTest = depth == Depth::Tested,
                   .depthWrite = false,
                   .cull = gpu::Cull::None});
    shader.Use();
    shader.Set("uViewProjection", view.viewProjection);
    shader.Set("uLineWidth", kLineWidth * static_cast<float>(view.size.y));
    geometry.Draw();
}

}  // namespace dustup
