#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout/rect.h"

namespace dustup {

class Control;
class Widget;

/// Every widget that stops fingers, from the bottom up, and where a finger meets it. A touch goes by this,
/// and so does any list of what can be tapped, so the two always agree.
///
/// A finger on what a widget shows meets the topmost there, as it is painted. A button that answers reaches
/// further, to a fingertip's size around what it shows, over whatever lies under it, but never beyond the
/// mask that cuts it, and never over what shows another control or covers the button. Where two controls'
/// reaches would overlap, the space between what they show is split in the middle of the overlap, so that
/// neither reaches into the other. A reach cut short on one side, by a split or a mask, then grows on the
/// other into room that nobody claims, in the order of painting. Only overlapping pictures, such as a badge
/// on a card, keep overlapping reaches, and there what a widget shows comes first.
class TouchTargets {
public:
    struct Target {
        Widget* widget = nullptr;
        Control* control = nullptr;  ///< The control that it belongs to, if that answers now.
        Rect clip;                   ///< Of the masks above it, in screen pixels.
        Rect shown;                  ///< The upright box around what it shows, cut to `clip`.
        Rect reach;                  ///< Where a finger meets it when nothing above covers it.
        bool isControl = false;      ///< What it shows keeps the reaches of controls above it out.
        bool isButton = false;       ///< What it shows is its own, whatever reaches over it.
        bool grows = false;          ///< It is a button that answers, and reaches a fingertip out.
    };

    /// `fingertip` is the smallest width and height, in screen pixels, of a button's reach.
    explicit TouchTargets(float fingertip) : fingertip(fingertip) {}

    /// The next widget up that stops fingers; `control` as for `Target`.
    void Add(Widget& widget, const Rect& clip, Control* control);
    /// Grows and splits the reaches. Once, after the last `Add`.
    void Settle();

    /// The topmost that a finger at `point` meets, or null.
    const Target* At(Vec2 point) const;
    /// The largest upright rectangle in the reach of `target` in which a finger meets its control, leaving
    /// out what lies under something drawn above that takes the finger there; empty if there is none. Two
    /// controls' rectangles never overlap, as a finger meets only one.
    Rect Pressed(const Target& target) const;
    const std::vector<Target>& All() const { return targets; }

private:
    /// A rectangle cut along `edges` into cells, and which of them, row by row from the bottom, press one
    /// control.
    struct Cells {
        std::array<std::vector<float>, 2> edges;  ///< Across, then up, in ascending order.
        std::vector<bool> pressed;

        std::size_t Columns() const { return edges[0].size() - 1; }
        std::size_t Rows() const { return edges[1].size() - 1; }
        Vec2 Middle(std::size_t column, std::size_t row) const;
        /// The largest upright rectangle of whole cells that are all pressed; empty if none is.
        Rect LargestPressed() const;
    };

    bool Shows(const Target& target, Vec2 point) const;
    bool IsCoveredBetween(std::size_t lower, std::size_t upper, const Rect& region) const;
    void Split(std::size_t lower, std::size_t upper);
    void Widen(std::size_t index, int axis);
    /// What `other` keeps from the reach of the target at `index`.
    Rect Claim(std::size_t index, std::size_t other) const;

    float fingertip;
    std::vector<Target> targets;
    std::vector<Rect> wanted;  ///< Each target's reach with no mask or neighbour, centred on what it shows.
};

}  // namespace dustup
