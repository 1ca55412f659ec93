#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace dustup {

/// Gives another rectangle the scale and size of its own, at the start.
class AlignFixer : public Component {
public:
    Ref<RectTransform> targetUI;

    void OnStart() override {
        targetUI->Owner().SetLocalScale(Owner().LocalScale());
        targetUI->SetSize(Require<RectTransform>().Size());
    }
};

}  // namespace dustup
