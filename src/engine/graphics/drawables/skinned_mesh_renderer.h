#pragma once

#include <array>

#include "engine/graphics/drawables/drawable.h"

namespace dustup {

/// Shows a mesh bent by other objects. Its own object's pose does not matter.
class SkinnedMeshRenderer : public Drawable {
public:
    /// One for each of the mesh's bind poses, at most `kMaxBones`.
    std::vector<Ref<GameObject>> bones;

    SkinnedMeshRenderer() : SkinnedMeshRenderer(nullptr) {}
    explicit SkinnedMeshRenderer(MeshPtr shape, MaterialPtr look = Material::Shared(Shading::Fighter))
        : Drawable(std::move(shape), std::move(look)) {}

    /// Where a vertex of the mesh is now.
    Vec3 WorldPosition(std::size_t vertex) const;

    /// A generous box round the bones.
    Bounds WorldBounds() const override;
    std::span<const Mat4> BoneMatrices() const override;

private:
    std::size_t BoneCount() const;
    Mat4 BoneMatrix(std::size_t bone) const;

    mutable std::array<Mat4, kMaxBones> matrices{};
};

}  // namespace dustup
