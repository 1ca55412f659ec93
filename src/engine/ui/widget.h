#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/rect_transform.h"

namespace dustup {

class Painter;

/// What an object on a canvas takes over from those above it.
struct Inherited {
    Rect clip;  ///< In screen pixels.
    float alpha = 1;
    float sink = 0;  ///< Pixels by which a pressed button lowers what it carries.
    bool interactable = true;
    bool touchable = true;
    bool muted = false;  ///< It stands on a button that cannot be pressed.
};

/// A component that takes part in a canvas: in its layout, its picture or its touches. Parents lie under
/// their children, and earlier children under later ones. A widget that is switched off does nothing at all.
class Widget : public Component {
public:
    bool blocksTouches = false;  ///< A finger on its rectangle reaches nothing under it.

    /// The rectangle of the widget's object; one is added if there is none.
    RectTransform& Frame() const;
    Rect Area() const { return Frame().Area(); }

    /// Called each frame, after the children's.
    virtual void Layout() {}
    /// Changes what holds for this object and all below it.
    virtual void Constrain(Inherited& /*state*/) const {}
    /// Paints in the object's own space.
    virtual void Draw(Painter& /*painter*/) {}

private:
    mutable Ref<RectTransform> frame;
};

/// A widget that shows something.
class Graphic : public Widget {
public:
    Color color;              ///< Multiplies all that it paints.
    bool keepsColor = false;  ///< It does not fade with a button that cannot be pressed.

    void Draw(Painter& painter) final;

protected:
    virtual void Paint(Painter& painter) = 0;
};

/// Fades everything at and below its object, or takes it out of a finger's reach.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;  ///< When false, its controls stop fingers but ignore them.
    bool touchable = true;     ///< When false, fingers go right through.

    void Constrain(Inherited& state) const override;
};

/// Cuts what lies below its object to its rectangle: pictures, 3D models and touches alike.
class Mask : public Widget {
public:
    void Constrain(Inherited& state) const override;
};

}  // namespace dustup
