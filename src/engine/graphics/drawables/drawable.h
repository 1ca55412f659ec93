#pragma once

#include <span>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace dustup {

/// A component that shows a mesh while it is enabled.
class Drawable : public Component {
public:
    MeshPtr mesh;
    MaterialPtr material = Material::Shared(Shading::Prop);
    std::vector<MaterialPtr> furtherMaterials;  ///< For the sections after the first of a mesh with `splits`.
    PropertyBlock block;
    int paintFrame = 0;  ///< Which frame of its material's paint it shows.
    bool castShadows = true;
    bool receiveShadows = true;
    Vec3 drawnOffset = kZero;  ///< Shifts the picture alone, in world axes.

    /// Where it is drawn this frame. Works while disabled or asleep, and without a graphics context.
    virtual Bounds WorldBounds() const;

    /// From mesh space to the world, for a rigid mesh.
    virtual Mat4 Placement() const;

    /// From mesh space to the world for each bone; empty for a rigid mesh. Valid until the next call.
    virtual std::span<const Mat4> BoneMatrices() const { return {}; }

    const Material& MaterialOf(std::size_t section) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Drawable() = default;
    Drawable(MeshPtr shape, MaterialPtr look);

    /// The matrix of an object that carries the mesh, or a bone of it, with `drawnOffset`.
    Mat4 DrawnPoseOf(const GameObject& object) const;
};

}  // namespace dustup
