#pragma once

#include <memory>
#include <string>

#include "engine/graphics/property_block.h"

namespace dustup {

class Texture;
namespace gpu {
class Shader;
}

enum class Shading {
    Prop,      ///< Three tones, shadows and a thin tinted outline.
    Fighter,   ///< Lit from the camera's side so that faces read, with a warm rim and a bold ink outline.
    Backdrop,  ///< Two soft tones in the fog; no outline or shadows. The cheapest lit surface.
    Unlit,     ///< The vertex colours as they are.
};

/// A design evaluated per pixel by `Paint()` in the shader `paint.glsl`.
class SurfacePaint {
public:
    virtual ~SurfacePaint() = default;

    /// Gives the shader, which is in use, whatever `paint.glsl` reads.
    virtual void Apply(const gpu::Shader& shader, int frame) const = 0;
};

/// How a mesh is lit. Colours and patterns are in the vertices, so most things share `Material::Shared`.
class Material : public PropertyBlock {
public:
    std::string name;
    Shading shading = Shading::Prop;
    bool transparent = false;          ///< Blends by vertex alpha, on both sides, without outline or shadow.
    float fog = 1;                     ///< Share of the scene's fog that a backdrop takes.
    float bloom = 0;                   ///< Strength of the halo under a camera with `Glow`, up to 1.
    std::shared_ptr<Texture> texture;  ///< Multiplies the surface, read at `uvw.xy`.
    std::shared_ptr<const SurfacePaint> paint;

    static std::shared_ptr<Material> Make(Shading shading, std::string name = {});

    /// The one plain material of each shading. Never edit it: make your own, or use a property block.
    static const std::shared_ptr<Material>& Shared(Shading shading);

    /// The shared unlit, transparent material: rotor blur, light shafts, glass.
    static const std::shared_ptr<Material>& Veil();
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace dustup
