#pragma once

#include "engine/graphics/render_target.h"

namespace dustup {

class Glow;
class StagePass;

/// Draws the blooming surfaces again, small and blurred, and adds them to the current target.
/// It costs nothing while none is in view.
class GlowPass {
public:
    void Draw(const Glow& glow, StagePass& world, glm::ivec2 size);

private:
    void Blur(const gpu::Target& from, const gpu::Target& to, Vec2 step) const;

    gpu::Target halo;
    gpu::Target scratch;
    gpu::Shader blur{"blur"};
    gpu::Shader copy{"blur", "COPY"};
};

}  // namespace dustup
