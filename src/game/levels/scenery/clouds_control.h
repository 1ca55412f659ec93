#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace dustup {

class EnvCloud;

/// The wind that moves the `EnvCloud`s below it.
class CloudsControl : public Component {
public:
    Vec3 MoveDir = kRight;
    float speed = 1;
    float distanceToTravel = 80;  ///< To either side of where a cloud is placed.
    float startPosMinus = 0;      ///< Shortens the way in.
    float cloudFadeSpeed = 0.5f;  ///< Fades a second.
    bool randomStartPos = true;
    bool randomTargetPos = true;

    std::vector<MeshPtr> CloudsMeshes;  ///< The distinct meshes below it, in order.
    RefList<EnvCloud> clouds;

    void OnCreate() override;
};

}  // namespace dustup
