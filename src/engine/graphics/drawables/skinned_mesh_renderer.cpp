/*
 * Blends a mesh between the poses of its bones, and treats it as rigid, at its own placement, when
 * it has no usable bones or weights.
 */
#include "engine/graphics/drawables/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace dustup {
namespace {

/// How far flesh may reach from its nearest joint, as a share of the mesh's half diagonal.
constexpr float kReachFromJoint = 0.6f;

}  // namespace

Vec3 SkinnedMeshRenderer::WorldPosition(std::size_t vertex) const {
    const Vec4 point(mesh->vertices[vertex].position, 1);
    if (BoneCount() == 0) return Placement() * point;

    const BoneWeights& skin = mesh->weights[vertex];
    // Nothing divides by the sum of the weights, so they must add up to 1.
    Vec4 sum(0);
    for (int i = 0; i < 4; ++i) {
        if (skin.weights[i] > 0) sum += skin.weights[i] * (BoneMatrix(skin.bones[i]) * point);
    }
    return sum;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (BoneCount() == 0) return Drawable::WorldBounds();

    const float reach = kReachFromJoint * Length(mesh->LocalBounds().Size()) / 2;
    Bounds box;
    for (const Ref<GameObject>& bone : bones) {
        const Mat4 pose = bone ? DrawnPoseOf(*bone) : Placement();
        // The length of the pose's second column is the bone's scale along that axis. A reach of
        // 0.6 on a bone scaled by 2 gives a margin of 1.2 and a box 2.4 wide.
        const float margin = reach * glm::length(Vec3(pose[1]));
        box.Include(Bounds::Around(pose[3], Vec3(2 * margin)));
    }
    return box;
}

std::span<const Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    const std::size_t count = BoneCount();
    for (std::size_t bone = 0; bone < count; ++bone) matrices[bone] = BoneMatrix(bone);
    return {matrices.data(), count};
}

std::size_t SkinnedMeshRenderer::BoneCount() const {
    if (!mesh || mesh->weights.empty()) return 0;
    // The smallest of the three keeps every index within the bones, the bind poses and the array.
    return std::min({bones.size(), mesh->bindPoses.size(), matrices.size()});
}

Mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t bone) const {
    // The bind pose applies first and takes the vertex into the bone's space. A missing bone falls
    // back to the renderer's own placement.
    return bone < BoneCount() && bones[bone] ? DrawnPoseOf(*bones[bone]) * mesh->bindPoses[bone]
                                             : Placement();
}

}  // namespace dustup
