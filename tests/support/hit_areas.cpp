/*
 * Probes the area that each pressable button claims and lists where a tap would miss it. Every
 * button is tested at five spots against the control really found there, then compared with the
 * buttons before it for overlap. An empty list means that no fault was found.
 */
#include "support/hit_areas.h"

#include <fmt/format.h>

#include "engine/ui/controls/control.h"
#include "engine/ui/ui.h"

namespace dustup {
namespace {

constexpr float kJustInside = 0.5f;  ///< In screen pixels.

std::string Describe(const Rect& area) {
    return fmt::format("[{}, {}] to [{}, {}]", area.min.x, area.min.y, area.max.x, area.max.y);
}

}  // namespace

std::vector<std::string> HitAreaFaults() {
    std::vector<std::string> faults;
    const std::vector<Ui::PressableButton> buttons = Ui::Get().PressableButtons();
    for (auto button = buttons.begin(); button != buttons.end(); ++button) {
        const Rect inside = button->area.Inset(kJustInside);
        // Fractions of the area: its four corners and its middle.
        for (const Vec2& spot : {Vec2(0), Vec2(1), Vec2(0, 1), Vec2(1, 0), Vec2(0.5f)}) {
            const Control* hit = Ui::Get().ControlAt(inside.At(spot));
            if (hit && hit->Owner().name == button->name) continue;
            faults.push_back(fmt::format("{} at ({}, {}) of {} presses {}", button->name, spot.x, spot.y,
                                         Describe(button->area), hit ? hit->Owner().name : "nothing"));
        }
        // Stops short of the button itself, so each pair is compared once: with three buttons, 1
        // with 0, then 2 with 0 and 1.
        for (auto below = buttons.begin(); below != button; ++below) {
            if (below->area.Intersection(button->area).IsEmpty()) continue;
            faults.push_back(fmt::format("{} {} overlaps {} {}", button->name, Describe(button->area),
                                         below->name, Describe(below->area)));
        }
    }
    return faults;
}

}  // namespace dustup
