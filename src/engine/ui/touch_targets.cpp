#include "engine/ui/touch_targets.h"

#include <algorithm>

#include "engine/ui/controls/button.h"

namespace dustup {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// Whether `a` lies wholly before `b` along that axis.
bool Precedes(const Rect& a, const Rect& b, int axis) { return a.max[axis] <= b.min[axis]; }

}  // namespace

void TouchTargets::Add(Widget& widget, const Rect& clip, Control* control) {
    const Rect frame = widget.Frame().ScreenArea();
    Target target{.widget = &widget,
                  .control = control,
                  .clip = clip,
                  .shown = clip.Intersection(frame),
                  .isControl = widget.As<Control>() != nullptr,
                  .isButton = widget.As<Button>() != nullptr};
    target.grows = target.isButton && control == target.widget;
    const Rect reach =
        target.grows ? Rect::Around(frame.Center(), glm::max(frame.Size(), Vec2(fingertip))) : frame;
    target.reach = clip.Intersection(reach);
    if (target.reach.IsEmpty()) return;

    targets.push_back(target);
    wanted.push_back(reach);
}

void TouchTargets::Settle() {
    for (std::size_t lower = 0; lower < targets.size(); ++lower) {
        // What the lower shows is only kept from the upper if it is a control: anything else lies under.
        if (!targets[lower].isControl) continue;
        for (std::size_t upper = lower + 1; upper < targets.size(); ++upper) Split(lower, upper);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].grows) continue;
        for (const int axis : {0, 1}) Widen(i, axis);
    }
}

void TouchTargets::Split(std::size_t lower, std::size_t upper) {
    const Rect contested = targets[lower]
                               .clip.Intersection(wanted[lower])
                               .Intersection(targets[upper].clip.Intersection(wanted[upper]));
    if (contested.IsEmpty() || IsCoveredBetween(lower, upper, contested)) return;

    // Across the axis on which what they show stands apart, and of two such the one that costs less.
    const Rect& a = targets[lower].shown;
    const Rect& b = targets[upper].shown;
    int axis = -1;
    for (int each = 0; each < 2; ++each) {
        const bool apart = Precedes(a, b, each) || Precedes(b, a, each);
        if (apart && (axis < 0 || contested.Size()[each] < contested.Size()[axis])) axis = each;
    }
    if (axis < 0) return;

    const bool lowerFirst = Precedes(a, b, axis);
    Target& first = targets[lowerFirst ? lower : upper];
    Target& second = targets[lowerFirst ? upper : lower];
    const float middle = std::clamp(contested.Center()[axis], first.shown.max[axis], second.shown.min[axis]);
    first.reach.max[axis] = std::min(first.reach.max[axis], middle);
    second.reach.min[axis] = std::max(second.reach.min[axis], middle);
}

void TouchTargets::Widen(std::size_t index, int axis) {
    Target& target = targets[index];
    const float missing = fingertip - target.reach.Size()[axis];
    const bool shortBefore = target.reach.min[axis] > wanted[index].min[axis];
    const bool shortAfter = target.reach.max[axis] < wanted[index].max[axis];
    if (missing <= 0 || shortBefore == shortAfter) return;

    // The strip that it would take, beyond its uncut side.
    Rect strip = target.reach;
    if (shortBefore) {
        strip.min[axis] = target.reach.max[axis];
        strip.max[axis] = target.reach.max[axis] + missing;
    } else {
        strip.max[axis] = target.reach.min[axis];
        strip.min[axis] = target.reach.min[axis] - missing;
    }
    strip = strip.Intersection(target.clip);
    for (std::size_t other = 0; other < targets.size(); ++other) {
        if (other == index) continue;
        const Rect claimed = Claim(index, other).Intersection(strip);
        if (claimed.IsEmpty() || IsCoveredBetween(std::min(index, other), std::max(index, other), claimed))
            continue;
        if (shortBefore) strip.max[axis] = claimed.min[axis];
        if (!shortBefore) strip.min[axis] = claimed.max[axis];
    }
    if (strip.IsEmpty()) return;
    if (shortBefore) target.reach.max[axis] = strip.max[axis];
    if (!shortBefore) target.reach.min[axis] = strip.min[axis];
}

Rect TouchTargets::Claim(std::size_t index, std::size_t other) const {
    const Target& them = targets[other];
    const Rect& mine = targets[index].shown;
    // Where they overlap what it shows, one lies on the other, as the cards of a list on the list.
    const bool apart = Precedes(mine, them.shown, 0) || Precedes(them.shown, mine, 0) ||
                       Precedes(mine, them.shown, 1) || Precedes(them.shown, mine, 1);
    if (!apart) return {};
    if (them.isControl) return them.reach;
    return other > index ? them.shown : Rect{};
}

bool TouchTargets::IsCoveredBetween(std::size_t lower, std::size_t upper, const Rect& region) const {
    for (std::size_t between = lower + 1; between < upper; ++between) {
        if (Encloses(targets[between].shown, region)) return true;
    }
    return false;
}

bool TouchTargets::Shows(const Target& target, Vec2 point) const {
    return target.clip.Contains(point) &&
           target.widget->Area().Contains(target.widget->Frame().ScreenToLocal(point));
}

const TouchTargets::Target* TouchTargets::At(Vec2 point) const {
    std::size_t above = 0;  // Reaches from here up may lie over what is shown at the point.
    const Target* shown = nullptr;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!Shows(targets[i], point)) continue;
        shown = &targets[i];
        above = i + 1;
    }
    if (shown && shown->isButton) return shown;

    for (std::size_t i = targets.size(); i-- > above;) {
        if (targets[i].grows && targets[i].reach.Contains(point)) return &targets[i];
    }
    return shown;
}

}  // namespace dustup
