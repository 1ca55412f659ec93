#pragma once

#include "content/skins/costume.h"
#include "engine/base/transform.h"
#include "engine/graphics/material.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

/// A costume turned into a material and meshes. The costume and material are made at first use and kept for
/// the whole run. A mesh is made when a fighter first wears it and kept while anything draws it: a round
/// dresses its bots at random from 70 skins, and keeping every mesh that was ever worn would cost tens of
/// megabytes by the time all were seen.
///
/// A dressed fighter is its body with everything that it wears below the neck, one piece on its head, and the
/// belt's buckle and handle: nine draws over all passes.
class SkinArt {
public:
    explicit SkinArt(Costume costume);

    /// How many skins a kind has.
    static int CountOf(Item kind);
    /// Throws for an id that is no skin's.
    static const SkinArt& Of(int skinId);
    /// The same skin and material with rounder accessories, for a menu that shows one fighter large.
    static const SkinArt& CloseUpOf(int skinId);

    Costume costume;
    MaterialPtr material;

    /// In the body's space.
    Model DressedBody() const;
    /// The eyes and all that is worn on the head, but for floppy and fine pieces, in the head's space.
    Model Headpiece() const;
    /// These two are in the pelvis's space.
    Model Buckle() const;
    static Model Handle();
    /// Swings the handle on its hinge: 0 stands out to be held, 1 hangs down.
    static Transform HandleHung(float slack);

    /// Each call while an earlier mesh is still held returns that one; making one again takes well under a
    /// millisecond.
    MeshPtr BodyMesh() const;
    MeshPtr HeadpieceMesh() const;
    MeshPtr BuckleMesh() const;
    static MeshPtr HandleMesh();

private:
    mutable std::weak_ptr<const Mesh> bodyMesh;
    mutable std::weak_ptr<const Mesh> headpieceMesh;
    mutable std::weak_ptr<const Mesh> buckleMesh;
};

}  // namespace dustup
