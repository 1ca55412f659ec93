/*
 * Builds the joystick on a canvas of its own, a ring with arrows and a shiny knob in it, and gives
 * Joystick the frames of both. The knob is a child of the ring, so moving the ring carries all the
 * rest along.
 */
#include "content/screens/round/joystick_panel.h"

#include "content/screens/kit/kit.h"
#include "engine/ui/controls/joystick.h"

namespace dustup {

using namespace kit;

GameObject& AddJoystickPanel(Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "Joystick Panel", kJoystickOrder);
    auto& joystick = AddWidget<Joystick>(canvas, "Joystick");

    const PanelStyle ring{Hue::Flat(kInk.WithAlpha(0.25f)), kRound, 7, kWhite.WithAlpha(0.9f)};
    const Panel& base = AddPanel(joystick, "Base", ring, Place::Bottom({0, 290}, {364, 364}));
    AddIcon(base, "stick_arrows", Place::Fill());
    const Panel& knob =
        AddPanel(base, "Knob", {kBlue, kRound, kOutline, kInk, 10, 8}, Place::Sized(176, 176));
    AddPanel(knob, "Shine", {Hue::Flat(kWhite.WithAlpha(0.22f)), kRound}, Place::Center({0, 8}, {104, 104}));

    joystick.base = base.Frame();
    joystick.knob = knob.Frame();
    return canvas;
}

}  // namespace dustup
