/*
 * Gathers corners, indices and batches in memory, then uploads them together and draws batch by
 * batch. Use and AddModels open a batch at the current end of the indices, and it ends where the
 * next begins, so Use has to come before the triangles it is meant for.
 */
#include "engine/ui/drawing/draw_list.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/ui/drawing/font.h"

namespace dustup {
namespace {

gpu::PixelRect WholePixels(const Rect& rect) {
    // Rounding both edges, not the size, lets neighbouring clips meet without a gap; an inverted
    // rectangle comes out empty.
    const glm::ivec2 min = glm::round(rect.min);
    const glm::ivec2 max = glm::round(rect.max);
    return {min, glm::max(max - min, 0)};
}

}  // namespace

void DrawList::Clear() {
    corners.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Use(const Texture& texture, const Rect& clip) {
    if (!batches.empty() && batches.back().clip == clip) {
        Batch& last = batches.back();
        // A batch of models has no texture yet, so flat triangles with the same clip may join it
        // and lie on top.
        if (!last.texture) last.texture = &texture;
        if (last.texture == &texture) return;
    }
    batches.push_back({.texture = &texture, .clip = clip, .firstIndex = indices.size()});
}

void DrawList::AddModels(GameObject& root, const Rect& clip) {
    batches.push_back({.clip = clip, .firstIndex = indices.size(), .models = &root});
}

void DrawList::Upload() {
    using gpu::Attribute;
    geometry.SetVertices<Corner>(corners, {{0, 3, Attribute::Float, offsetof(Corner, position)},
                                           {1, 2, Attribute::Float, offsetof(Corner, uv)},
                                           {2, 4, Attribute::Fraction, offsetof(Corner, color)},
                                           {3, 2, Attribute::Fraction, offsetof(Corner, effect)}});
    geometry.SetIndices(indices);
}

void DrawList::Submit(const View& view, bool depthTest) {
    if (batches.empty()) return;
    Upload();

    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        gpu::SetScissor(WholePixels(batch.clip));
        if (batch.models) Renderer::Get().DrawModels(*batch.models, view);
        if (!batch.texture) continue;

        gpu::SetState({.blend = gpu::Blend::Premultiplied,
                       .depthTest = depthTest,
                       .depthWrite = false,
                       .cull = gpu::Cull::None});
        shader.Use();
        shader.Set("uViewProjection", view.viewProjection);
        shader.Set("uFieldPerUv", static_cast<float>(batch.texture->Size().x) / (2 * Font::kFieldSpread));
        batch.texture->Bind();
        // Batches that start at 0, 6 and 18 in a list of 24 indices draw 6, 12 and 6.
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        geometry.Draw(batch.firstIndex, end - batch.firstIndex);
    }
    // The scissor would otherwise stay in force for later drawing.
    gpu::SetScissor(std::nullopt);
}

}  // namespace dustup
