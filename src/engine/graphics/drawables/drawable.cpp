/*
 * Places a mesh in the world, picks a material for each section, and lists the drawable on the
 * live stage while it is enabled.
 */
#include "engine/graphics/drawables/drawable.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/component.h"

namespace dustup {

Drawable::Drawable(MeshPtr shape, MaterialPtr look) : mesh(std::move(shape)), material(std::move(look)) {}

Bounds Drawable::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Placement()) : Bounds{};
}

Mat4 Drawable::Placement() const { return DrawnPoseOf(Owner()); }

Mat4 Drawable::DrawnPoseOf(const GameObject& object) const {
    Mat4 pose = object.DrawMatrix();
    // Added to the translation column, the offset isn't turned or scaled by the object.
    pose[3] += Vec4(drawnOffset, 0);
    return pose;
}

// Section 1 takes furtherMaterials[0]; a section beyond the list falls back to the first material.
const Material& Drawable::MaterialOf(std::size_t section) const {
    return section == 0 || section > furtherMaterials.size() ? *material : *furtherMaterials[section - 1];
}

void Drawable::OnEnable() { Renderer::Get().LiveStage().drawables.push_back(this); }

void Drawable::OnDisable() { std::erase(Renderer::Get().LiveStage().drawables, this); }

}  // namespace dustup
