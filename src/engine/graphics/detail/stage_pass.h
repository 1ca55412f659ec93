#pragma once

#include <vector>

#include "engine/graphics/detail/shadow_map.h"
#include "engine/graphics/detail/toon_brush.h"
#include "engine/graphics/renderer.h"

namespace dustup {

struct StageOptions {
    RenderQuality quality = RenderQuality::Full;
    bool cull = true;
    bool skipHosted = false;  ///< Leaves out what a `ModelHost` draws.
};

/// Draws a stage into the current target: shadows, solids, outlines, backdrop, sky, then all that is
/// see-through.
class StagePass {
public:
    void Draw(const Stage& stage, const View& view, const StageOptions& options);

    /// These are about what the last `Draw` saw, and valid in the same frame.
    bool SawBloom() const;
    void DrawBloom();

private:
    enum class Layer { Solid, Backdrop, SeeThrough };

    /// One section of a mesh.
    struct Item {
        const Drawable* drawable;
        std::size_t section;
        Layer layer;
        float order;  ///< Within the layer.
        std::size_t arrival;
    };

    void Collect(const Stage& stage, const StageOptions& options);
    void AddItems(const Drawable& drawable, const Bounds& bounds);
    void CastShadows();
    void DrawLayer(Layer layer);
    void DrawSeeThrough(const Item& item);
    void DrawOutlines();

    ShadowMap shadows;
    ToonBrush brush;
    std::vector<Item> items;
    std::vector<const Drawable*> casters;
};

}  // namespace dustup
