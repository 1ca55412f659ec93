/*
 * Draws the blooming surfaces into a small target, blurs them there and adds the result to the
 * target that was current on entry. `world` must have drawn its stage first, because both the test
 * for bloom and the surfaces come from what it collected.
 */
#include "engine/graphics/detail/glow_pass.h"

#include "engine/graphics/detail/stage_pass.h"
#include "engine/graphics/lighting/glow.h"

namespace dustup {
namespace {

constexpr int kHaloHeight = 160;  ///< In texels, so that a halo is the same share of any screen.
constexpr float kTexelsPerScatter = 0.25f;
constexpr float kGainPerIntensity = 0.25f;

}  // namespace

void GlowPass::Draw(const Glow& glow, StagePass& world, glm::ivec2 size) {
    if (!world.SawBloom()) return;
    for (gpu::Target* target : {&halo, &scratch}) {
        // A target of 1080 by 1920 gets a halo of 90 by 160.
        target->Configure(size * kHaloHeight / size.y, gpu::Target::Kind::Color);
    }
    {
        // The inner block ends this scope before the blur reads `halo` as a texture.
        const gpu::TargetScope scope(halo);
        gpu::ClearColor(kClear);
        world.DrawBloom();
    }

    // In texture coordinates: a scattering of 4 moves one texel, which is 1/90 across and 1/160
    // down in a 90 by 160 halo.
    const Vec2 step = glow.bloomScattering * kTexelsPerScatter / Vec2(halo.Size());
    // Each round blurs across into `scratch` and back down into `halo`, so the result ends in
    // `halo` after one round or two.
    for (int round = glow.quality == Glow::Quality::High ? 2 : 1; round > 0; --round) {
        Blur(halo, scratch, {step.x, 0});
        Blur(scratch, halo, {0, step.y});
    }

    copy.Use();
    copy.Set("uGain", glow.bloomIntensity * kGainPerIntensity);
    halo.BindTexture(0);
    gpu::SetState({.blend = gpu::Blend::Additive, .depthTest = false, .cull = gpu::Cull::None});
    gpu::DrawScreenTriangle();
}

void GlowPass::Blur(const gpu::Target& from, const gpu::Target& to, Vec2 step) const {
    const gpu::TargetScope scope(to);
    blur.Use();
    blur.Set("uStep", step);
    from.BindTexture(0);
    gpu::SetState({.depthTest = false, .cull = gpu::Cull::None});
    gpu::DrawScreenTriangle();
}

}  // namespace dustup
