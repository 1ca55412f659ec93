#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Keeps a won skin's figure standing in its box.
class BoxItem : public Component {
public:
    bool RemoveOutline = false;
    Vec3 onUIoffset = kZero;  ///< In its parent's units.
    Ref<GameObject> targetButtonTransform;

    void RemoveOutlineProperty();

    void OnCreate() override;
    void Update() override;
};

}  // namespace dustup
