#pragma once

#include "engine/graphics/drawables/drawable.h"

namespace dustup {

/// Shows a rigid mesh at its object's pose.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, MaterialPtr look = Material::Shared(Shading::Prop))
        : Drawable(std::move(shape), std::move(look)) {}
};

}  // namespace dustup
