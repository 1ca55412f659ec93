#pragma once

#include <array>
#include <span>

#include "engine/graphics/cameras/view.h"
#include "engine/graphics/detail/shadow_map.h"
#include "engine/graphics/drawables/drawable.h"
#include "engine/graphics/lighting/atmosphere.h"

namespace dustup {

class PointLight;

/// Draws single meshes with the toon shader, under one view and one light.
class ToonBrush {
public:
    static constexpr int kShadowUnit = 7;

    View view;
    Sky sky;
    float skyShift = 0;                  ///< Up the screen, as a share of its height.
    const ShadowMap* shadows = nullptr;  ///< Null for a picture without shadows.
    bool softShadows = false;

    void SetLamps(std::span<PointLight* const> lights);

    /// Call when the fields have changed, or somebody else has used a shader.
    void Reset() { current = nullptr; }

    /// The variant that `DrawSurface` would use.
    unsigned FeaturesOf(const Drawable& drawable, const Material& material) const;

    void DrawSurface(const Drawable& drawable, std::size_t section, gpu::State state);
    void DrawOutline(const Drawable& drawable);
    void DrawDepth(const Drawable& drawable);
    /// Draws the surface unlit, as bright as its material's `bloom`.
    void DrawBloom(const Drawable& drawable, std::size_t section);
    void DrawSky();

private:
    static constexpr std::size_t kLamps = 4;

    void Begin(const Drawable& drawable, unsigned features, gpu::State state);
    void SetViewUniforms() const;
    void SetSkyUniforms(const gpu::Shader& shader) const;
    void SetSurfaceUniforms(const Drawable& drawable, const Material& material) const;

    const gpu::Shader* current = nullptr;
    std::array<Vec4, kLamps> lampPlaces{};
    std::array<Vec4, kLamps> lampColors{};
    bool hasLamps = false;
};

}  // namespace dustup
