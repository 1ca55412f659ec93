#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// How far a texture has slid since the game began, within one repeat.
float ScrolledSoFar(float repeatsASecond);

/// Slides the texture of the mesh on its object diagonally.
class BackgroundRoller : public Component {
public:
    float scrollSpeed = 0;  ///< Repeats a second.

    void Update() override;
};

}  // namespace dustup
