#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Lifts a footer on a screen that is wider than a phone's.
class FooterFixer : public Component {
public:
    void OnCreate() override;
};

/// Keeps a button's image at its sprite's own size, as its pressed and normal pictures differ.
class FixUiButtonSize : public Component {
public:
    void OnCreate() override;
};

/// Poses a 3D object beside a widget, once.
class UIObjectPlacement : public Component {
public:
    Ref<GameObject> TargetTransform;
    Vec3 uiOffset = kZero;
    Vec3 uiEulers = kZero;
    Vec3 uiScale = kOne;

    void OnStart() override;
};

/// How a weapon is to be posed beside the widget that carries this.
class UIObjectPlacementData : public Component {
public:
    Vec3 positionOffset = kZero;
    Vec3 eulerOffset = kZero;
    Vec3 scale = kOne;
};

}  // namespace dustup
