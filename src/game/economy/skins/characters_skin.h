#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace dustup {

/// One row of a skin applier's table.
struct CharactersSkin {
    std::string CharacterName;
    MaterialPtr CharacterSkin_MAT;  ///< Of the body and both belt pieces.
    MaterialPtr CharacterSecondSkin_MAT;

    /// The skin's model: its body as a skinned mesh, the pieces "belt" and "beltback", and each
    /// `SkinAccessory` in its worn pose under an object named after its bone. It is built when somebody first
    /// wears the skin.
    Prefab CharacterFBX;
};

/// Marks a part of a skin that is worn on a bone. It must have been spawned from a prefab.
class SkinAccessory : public Component {};

}  // namespace dustup
