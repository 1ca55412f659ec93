#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/panel_style.h"

namespace dustup {

/// Something to tap. However small it looks, a finger meets it over at least a fingertip, as wide as it is
/// high, around what it shows (`TouchTargets` says where).
class Button : public Control {
public:
    /// A fingertip is the larger of these: what the screens are drawn for, and what phones ask for.
    static constexpr float kFingertipUnits = 120;  ///< Of a canvas.
    static constexpr float kFingertipPoints = 44;

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;  ///< The press is over, whether or not a click follows.

    float travel = 6;    ///< How far it sinks when pressed.
    float cooldown = 0;  ///< Real seconds after a click in which another counts as the same double tap.
    /// With this, a button that is not interactable looks it: its panel takes the hue and its content fades.
    std::optional<Hue> disabledHue;

    bool IsPressed() const { return pressed && interactable; }

    void Constrain(Inherited& state) const override;
    void Press(const Finger& finger) override;
    void Drag(const Finger& finger) override;
    void Release(const Finger& finger, bool onTarget) override;

protected:
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
    double readyAt = 0;
};

}  // namespace dustup
