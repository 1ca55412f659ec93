#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Canvas;

/// For developers: the A key slides the objects tagged "Left", "Right", "Up" and "Down" away, and then
/// enables the canvas "Shop Canvas". It needs `testButtons`.
class MyUITransition : public Component {
public:
    /// What carries the objects of each tag.
    Ref<GameObject> left;
    Ref<GameObject> right;
    Ref<GameObject> up;
    Ref<GameObject> down;
    Ease type = Ease::InOutQuad;

    void OnStart() override;
    void Update() override;

private:
    Tween& Slide(GameObject& anchor, std::string_view tag, int axis, float to);

    Ref<Canvas> shopCanvas;
    RefList<GameObject> tagged;
};

}  // namespace dustup
