#pragma once

#include "engine/ui/controls/control.h"

namespace dustup {

/// A stick that appears wherever a finger lands on its rectangle. The game sees that finger too.
class Joystick : public Control {
public:
    /// The nearest pull, in radii, that the stick tells apart. The notches are finer than any screen's
    /// pixels, and make the same gesture give the very same tilt at every size.
    static Vec2 Notched(Vec2 pull);

    float radius = 140;     ///< How far the finger goes for a full tilt.
    float deadZone = 0.1f;  ///< As a share of the radius.
    float restingAlpha = 0.65f;
    Ref<RectTransform> base;  ///< A direct child; it goes back to its place when the finger lifts.
    Ref<RectTransform> knob;  ///< A child of `base`.

    /// Each from -1 to 1, and together no longer than 1.
    float Horizontal() const { return tilt.x; }
    float Vertical() const { return tilt.y; }
    float RadiusInPixels() const;

    bool KeepsFinger() const override { return false; }
    void Constrain(Inherited& state) const override;
    void Press(const Finger& finger) override;
    void Drag(const Finger& finger) override;
    void Release(const Finger& /*finger*/, bool /*onTarget*/) override { Rest(); }

protected:
    void OnDisable() override { Rest(); }

private:
    void Rest();

    Vec2 tilt{0};
    Vec2 restingPlace{0};
    bool held = false;
};

}  // namespace dustup
