/*
 * Holds a figure at its target's position, and can set the outline width of its meshes once on
 * creation.
 */
#include "game/economy/gifts/box_item.h"

#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"

namespace dustup {
namespace {

constexpr float kRigidOutline = 6;
constexpr float kSkinnedOutline = 0.7f;

}  // namespace

void BoxItem::OnCreate() {
    if (RemoveOutline) RemoveOutlineProperty();
}

void BoxItem::Update() {
    if (!targetButtonTransform) return;

    Owner().SetPosition(targetButtonTransform->Position());
    // The offset is added to a position that was just set afresh, so it does not pile up from
    // frame to frame.
    Owner().SetLocalPosition(Owner().LocalPosition() + onUIoffset);
}

void BoxItem::RemoveOutlineProperty() {
    Owner().ForEachInChildren<Drawable>([](Drawable& mesh) {
        mesh.block.SetFloat("_OtlWidth", mesh.As<SkinnedMeshRenderer>() ? kSkinnedOutline : kRigidOutline);
    });
}

}  // namespace dustup
