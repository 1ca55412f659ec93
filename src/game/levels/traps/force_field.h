#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// A gale that slides along every fighter that began the round. A revived player is spared.
class ForceField : public Component {
public:
    static constexpr float speed = 3;

    Vec3 forceDirection = kBack;

    void RegisterBrains();

    void OnStart() override;
    void Update() override;

private:
    RefList<GameObject> brainParents;
};

}  // namespace dustup
