#pragma once

#include "engine/graphics/cameras/camera.h"
#include "engine/ui/layout/rect_transform.h"

namespace dustup {

/// Above this width over height, a screen is laid out as a tablet's.
inline constexpr float kWideAspect = 0.7f;

/// Moves the shop's grids and actions to their places for a wide screen.
class UIShopOnRatio : public Component {
public:
    static constexpr Vec2 kButtonPanelPosition{0, 290};
    static constexpr Vec2 kScrollViewPosition{0, 680};

    Ref<RectTransform> ButtonPanel;
    RefList<RectTransform> ScrollViews;

    void OnStart() override {
        if (Camera::Main()->Aspect() <= kWideAspect) return;
        ButtonPanel->SetAnchoredPosition(kButtonPanelPosition);
        for (RectTransform* view : ScrollViews) view->SetAnchoredPosition(kScrollViewPosition);
    }
};

}  // namespace dustup
