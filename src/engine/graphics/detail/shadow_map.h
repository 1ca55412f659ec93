#pragma once

#include "engine/graphics/cameras/view.h"
#include "engine/graphics/render_target.h"

namespace dustup {

class Atmosphere;

/// The sun's view of the place that the camera looks at.
class ShadowMap {
public:
    /// Fits the map to what `view` shows. It moves by whole texels, so that edges do not crawl.
    void Aim(const Atmosphere& atmosphere, const View& view, int texels);

    /// For a picture without shadows: keeps a texture for the samplers to hold.
    void Idle();

    const gpu::Target& Target() const { return target; }
    const View& SunView() const { return sunView; }
    /// In world units.
    float TexelSize() const { return texelSize; }

private:
    gpu::Target target;
    View sunView;
    float texelSize = 0;
};

}  // namespace dustup
