#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace dustup {

/// Gives the solid, people and giant skins the house values of the toon shader.
class Materials : public Component {
public:
    static void FixMaterial(Material& mat);

    void OnStart() override;
};

}  // namespace dustup
