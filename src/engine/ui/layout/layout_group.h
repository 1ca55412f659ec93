#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace dustup {

/// Lines up its object's active children by their own sizes, scale aside, every frame. Switch it off to move
/// them freely.
class LayoutGroup : public Widget {
public:
    static constexpr int kRow = 0;
    static constexpr int kColumn = 1;

    int columns = kRow;  ///< Children to a line: `kRow`, `kColumn`, or more for a grid.
    Vec2 spacing{0};
    Insets padding;
    Vec2 alignment{0.5f};  ///< Where they gather in spare room, from (0, 0) bottom left to (1, 1) top right.
    bool fitHeight = false;  ///< The rectangle is as tall as its content, as a scrolled list needs.

    void Layout() override;

private:
    std::size_t LineLength() const;
    Vec2 LineSize(std::size_t first) const;
    Vec2 ContentSize() const;

    std::vector<RectTransform*> items;  ///< Only good during `Layout`.
};

}  // namespace dustup
