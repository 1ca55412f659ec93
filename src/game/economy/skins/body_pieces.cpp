/*
 * Collects the pieces of a fighter that a skin changes, sleeping objects included. All but the
 * eyes are dereferenced unchecked, so the root must have them.
 */
#include "game/economy/skins/body_pieces.h"

#include "game/fighters/brain/body_markers.h"

namespace dustup {

constexpr auto kAll = GameObject::Search::All;

BodyPieces BodyPieces::Of(const GameObject& root) {
    // The belt's front is found through the grab handle's marker, and its back must be the front's
    // first child.
    MeshRenderer& front =
        *root.GetInChildren<GrabHandleFinder>(kAll)->Owner().GetInChildren<MeshRenderer>(kAll);
    return {*root.GetInChildren<SkinnedMeshRenderer>(kAll), root.GetInChildren<HeadFinder>(kAll)->Owner(),
            front, front.Owner().Child(0).Require<MeshRenderer>()};
}

MeshRenderer* BodyPieces::Eyes() const {
    const EyesFinder* eyes = head.GetInChildren<EyesFinder>(kAll);
    return eyes ? eyes->Get<MeshRenderer>() : nullptr;
}

void BodyPieces::SetMaterials(const MaterialPtr& skin, const MaterialPtr& belt) const {
    body.material = skin;
    beltFront.material = beltBack.material = belt;
}

}  // namespace dustup
