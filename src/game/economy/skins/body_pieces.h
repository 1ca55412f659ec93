#pragma once

#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"

namespace dustup {

/// What a skin changes on a fighter or a half body, awake or not.
struct BodyPieces {
    static BodyPieces Of(const GameObject& root);

    SkinnedMeshRenderer& body;
    GameObject& head;
    MeshRenderer& beltFront;
    MeshRenderer& beltBack;

    /// The eyes that solid skins show. Null once they have gone to a half body.
    MeshRenderer* Eyes() const;
    void SetMaterials(const MaterialPtr& skin, const MaterialPtr& belt) const;
};

}  // namespace dustup
