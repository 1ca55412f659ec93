/*
 * Decides which widget a finger meets, from a list kept in the order of painting, so that a higher
 * index lies on top. `Add` records each widget with a first reach, `Settle` cuts reaches that
 * contend and lets those left short grow on their free side, and only then do `At` and `Pressed`
 * give final answers. `Pressed` samples `At` instead of working out the overlaps anew, so the two
 * agree. `targets` and `wanted` run in parallel, index for index.
 */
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
    // A label on a button carries the button's control but is not that control, so only the button
    // itself grows.
    target.grows = target.isButton && control == target.widget;
    // With a fingertip of 60, a button 40 by 90 reaches 60 by 90 around the same centre.
    const Rect reach =
        target.grows ? Rect::Around(frame.Center(), glm::max(frame.Size(), Vec2(fingertip))) : frame;
    target.reach = clip.Intersection(reach);
    // Nothing of it is left inside the mask. Leaving before both pushes keeps `targets` and
    // `wanted` in step.
    if (target.reach.IsEmpty()) return;

    targets.push_back(target);
    wanted.push_back(reach);
}

// All splits come before any widening, since `Widen` measures what the splits left and must
// respect the reaches of the others.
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
    // Built from the uncut wishes, not the current reaches, so a pair's middle does not depend on
    // which pairs were split before it.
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
        // Two that stand apart on both axes could be split either way; an overlap 10 wide and 30
        // high is divided along x, which takes less from both.
        if (apart && (axis < 0 || contested.Size()[each] < contested.Size()[axis])) axis = each;
    }
    // What they show overlaps, so no line parts them, and `At` settles it by the order of
    // painting.
    if (axis < 0) return;

    const bool lowerFirst = Precedes(a, b, axis);
    Target& first = targets[lowerFirst ? lower : upper];
    Target& second = targets[lowerFirst ? upper : lower];
    // Shown at 0 to 40 and 50 to 90 with a fingertip of 60, two buttons want -10 to 50 and 40 to
    // 100, and meet at 45. The clamp keeps the line in the gap between the pictures: where one
    // shown at 0 to 100 faces a small one at 110 to 120, the middle of the overlap is 92.5, and
    // the line moves to 100.
    const float middle = std::clamp(contested.Center()[axis], first.shown.max[axis], second.shown.min[axis]);
    // `min` and `max` let the tightest of several neighbours' cuts stand.
    first.reach.max[axis] = std::min(first.reach.max[axis], middle);
    second.reach.min[axis] = std::max(second.reach.min[axis], middle);
}

void TouchTargets::Widen(std::size_t index, int axis) {
    Target& target = targets[index];
    const float missing = fingertip - target.reach.Size()[axis];
    const bool shortBefore = target.reach.min[axis] > wanted[index].min[axis];
    const bool shortAfter = target.reach.max[axis] < wanted[index].max[axis];
    // Uncut, or cut on both sides, it stays as it is. In the first example of `Split`, the left
    // button kept -10 to 45, is 5 short of 60, and may take -15 to -10.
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
        // The strip keeps its edge at the reach and ends at the nearest claim, so the reach grows
        // in one piece and never jumps past a neighbour.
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
    // A widget that is no control keeps its place only when it is painted above; one below is
    // simply reached over.
    return other > index ? them.shown : Rect{};
}

bool TouchTargets::IsCoveredBetween(std::size_t lower, std::size_t upper, const Rect& region) const {
    for (std::size_t between = lower + 1; between < upper; ++between) {
        // One target has to cover the whole region; several that cover it together do not count.
        if (Encloses(targets[between].shown, region)) return true;
    }
    return false;
}

bool TouchTargets::Shows(const Target& target, Vec2 point) const {
    // Measured in the widget's own space, so a turned widget is met on its real rectangle and not
    // in the corners of its upright box.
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
    // A button's own picture wins over any grown reach, even that of a button painted later.
    if (shown && shown->isButton) return shown;

    // Runs from the top down to `above`, inclusive. Buttons painted below what is shown are left
    // out, so their reach cannot poke through it.
    for (std::size_t i = targets.size(); i-- > above;) {
        if (targets[i].grows && targets[i].reach.Contains(point)) return &targets[i];
    }
    return shown;
}

Rect TouchTargets::Pressed(const Target& target) const {
    if (!target.control) return {};

    // What a finger meets changes only across the edges of the targets, so those edges cut the reach into
    // cells, on each of which one control answers throughout.
    Cells cells;
    for (const int axis : {0, 1}) {
        std::vector<float>& edges = cells.edges[axis];
        edges = {target.reach.min[axis], target.reach.max[axis]};
        for (const Target& other : targets) {
            for (const Rect& rect : {other.clip, other.shown, other.reach}) {
                for (const float edge : {rect.min[axis], rect.max[axis]}) {
                    if (edge > target.reach.min[axis] && edge < target.reach.max[axis]) edges.push_back(edge);
                }
            }
        }
        std::sort(edges.begin(), edges.end());
        // A repeated edge would make a cell of no width.
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    }
    cells.pressed.resize(cells.Columns() * cells.Rows());
    for (std::size_t row = 0; row < cells.Rows(); ++row) {
        for (std::size_t column = 0; column < cells.Columns(); ++column) {
            const Target* hit = At(cells.Middle(column, row));
            // Compares controls, not targets, so a label on a button counts as part of it.
            cells.pressed[row * cells.Columns() + column] = hit && hit->control == target.control;
        }
    }
    return cells.LargestPressed();
}

Vec2 TouchTargets::Cells::Middle(std::size_t column, std::size_t row) const {
    return {(edges[0][column] + edges[0][column + 1]) / 2, (edges[1][row] + edges[1][row + 1]) / 2};
}

/// Of each band of rows, the widest run of columns that are pressed in every row of the band.
Rect TouchTargets::Cells::LargestPressed() const {
    // With columns 10 and 30 wide and rows 20 and 5 high, all pressed but the upper left, the
    // bottom row gives 40 * 20 = 800 and the right column 30 * 25 = 750, so the row wins.
    Rect best;
    float bestArea = 0;
    std::vector<bool> throughout(Columns());
    for (std::size_t bottom = 0; bottom < Rows(); ++bottom) {
        std::fill(throughout.begin(), throughout.end(), true);
        for (std::size_t top = bottom; top < Rows(); ++top) {
            const float height = edges[1][top + 1] - edges[1][bottom];
            std::size_t runStart = 0;
            for (std::size_t column = 0; column < Columns(); ++column) {
                // Stays true only while the column is pressed in each row from `bottom` up to
                // `top`, so a taller band needs just its newest row checked.
                throughout[column] = throughout[column] && pressed[top * Columns() + column];
                if (!throughout[column]) {
                    runStart = column + 1;
                    continue;
                }
                const float width = edges[0][column + 1] - edges[0][runStart];
                if (width * height <= bestArea) continue;
                bestArea = width * height;
                best = {{edges[0][runStart], edges[1][bottom]}, {edges[0][column + 1], edges[1][top + 1]}};
            }
        }
    }
    return best;
}

}  // namespace dustup
