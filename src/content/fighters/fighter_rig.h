#pragma once

#include <array>

#include "content/fighters/fighter_skeleton.h"
#include "engine/scene/component.h"

namespace dustup {

class RagdollPuppet;
class RagdollRig;

enum class Physique {
    Male,
    Female,  ///< The same bones, with the head and the left fist in each other's place in the muscle list.
    Half,    ///< What the acid leaves: no legs.
};

/// The objects and components of a ragdoll, for the prefabs to put their rules and looks on.
struct FighterRig {
    GameObject& character;  ///< Child 2 of the top object: the controller, with the animator.
    RagdollPuppet& puppet;  ///< On child 0.
    RagdollRig& muscles;    ///< On child 1, above the bones.
    /// Under the pelvis, and part of its body. Its +y points backwards along the belt's handle.
    GameObject& handle;
    std::array<GameObject*, kBoneCount> bones;  ///< By `Bone`; null for a half body's legs.

    GameObject& BoneObject(Bone bone) const { return *bones[IndexOf(bone)]; }
};

/// Builds an animated ragdoll under a bare top object, standing in its idle pose. Child 0 of each fist is its
/// wrist: a frame whose -x runs along the fingers, in which the carry joints are anchored.
FighterRig BuildFighterRig(GameObject& top, Physique physique);

}  // namespace dustup
