/*
 * Collects the children that take part, measures them, then places them line by line from the top.
 * Measuring and placing both step through `items` by `LineLength`, so the list has to be complete
 * before `ContentSize` is called.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

namespace dustup {

void LayoutGroup::Layout() {
    items.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        GameObject& child = Owner().Child(i);
        auto* rect = child.Get<RectTransform>();
        if (rect && child.IsActiveSelf() && !rect->ignoreLayout) items.push_back(rect);
    }

    const Vec2 content = ContentSize();
    // Has to come before `Area` is read below, which depends on the new height.
    if (fitHeight) Frame().SetSize({Frame().Size().x, content.y + padding.top + padding.bottom});

    const Rect room = Area().Inset(padding);
    const Vec2 topLeft = room.min + (room.Size() - content) * alignment + Vec2(0, content.y);
    Vec2 pen = topLeft;
    for (std::size_t first = 0; first < items.size(); first += LineLength()) {
        const Vec2 line = LineSize(first);
        // Only a single column aligns its lines one by one; the lines of a grid share a left edge.
        pen.x = topLeft.x + (columns == kColumn ? (content.x - line.x) * alignment.x : 0);
        pen.y -= line.y;
        for (std::size_t i = first; i < std::min(first + LineLength(), items.size()); ++i) {
            const Rect area = items[i]->Area();
            const Vec2 corner = pen + Vec2(0, (line.y - area.Height()) / 2);
            GameObject& item = items[i]->Owner();
            // `Area` is relative to the pivot: an item 40 wide with a centred pivot has its left
            // side at -20, so a corner at 10 puts its position at 30.
            const Vec3 position(corner - area.min, item.LocalPosition().z);
            if (position != item.LocalPosition()) item.SetLocalPosition(position);
            pen.x += area.Width() + spacing.x;
        }
        pen.y -= spacing.y;
    }
}

std::size_t LayoutGroup::LineLength() const {
    return columns == kRow ? items.size() : static_cast<std::size_t>(columns);
}

Vec2 LayoutGroup::LineSize(std::size_t first) const {
    // Starting one gap short cancels the surplus one: two items 40 wide with a spacing of 10 give
    // -10 + 50 + 50 = 90.
    Vec2 size(-spacing.x, 0);
    for (std::size_t i = first; i < std::min(first + LineLength(), items.size()); ++i) {
        size = {size.x + items[i]->Size().x + spacing.x, std::max(size.y, items[i]->Size().y)};
    }
    return size;
}

Vec2 LayoutGroup::ContentSize() const {
    Vec2 size(0, items.empty() ? 0 : -spacing.y);
    for (std::size_t first = 0; first < items.size(); first += LineLength()) {
        const Vec2 line = LineSize(first);
        size = {std::max(size.x, line.x), size.y + line.y + spacing.y};
    }
    return size;
}

}  // namespace dustup
