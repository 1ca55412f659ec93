#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/graphics/cameras/view.h"
#include "engine/graphics/gpu.h"
#include "engine/ui/layout/rect.h"

namespace dustup {

class GameObject;
class Texture;

/// A frame's flat triangles in the order of painting, gathered into as few draws as their textures and masks
/// allow.
class DrawList {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u8vec4 effect;  ///< See ui.frag.
    };

    struct Batch {
        const Texture* texture = nullptr;
        Rect clip;  ///< In screen pixels.
        std::size_t firstIndex = 0;
        GameObject* models = nullptr;  ///< 3D models that are drawn before the batch's triangles.
    };

    void Clear();

    /// Sets the texture and the clipping of the triangles that follow.
    void Use(const Texture& texture, const Rect& clip);
    std::uint32_t NextCorner() const { return static_cast<std::uint32_t>(corners.size()); }
    void Add(const Corner& corner) { corners.push_back(corner); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    void AddModels(GameObject& root, const Rect& clip);

    /// Needs a graphics context.
    void Submit(const View& view, bool depthTest);

private:
    void Upload();

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    gpu::Geometry geometry;
    gpu::Shader shader{"ui"};
};

}  // namespace dustup
