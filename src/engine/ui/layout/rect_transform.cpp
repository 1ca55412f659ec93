/*
 * Keeps a rectangle in step with its parent's area, of which `parentArea` is the last copy seen.
 * `Origin` and `Size` are computed from that copy, so the setters call `FollowParent` before they
 * use them. A changed area is passed down through `LeadChildren`, and the walk stops at children
 * whose copy already matches.
 */
#include "engine/ui/layout/rect_transform.h"

namespace dustup {

void RectTransform::SetPlace(const Place& place) {
    FollowParent();
    anchorMin = place.anchorMin;
    anchorMax = place.anchorMax;
    pivot = place.pivot;
    extraSize = place.size;
    MoveTo(Origin() + place.offset);
    LeadChildren();
}

Vec2 RectTransform::AnchoredPosition() {
    FollowParent();
    return Vec2(Owner().LocalPosition()) - Origin();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowParent();
    MoveTo(Origin() + position);
}

void RectTransform::SetSize(Vec2 size) {
    FollowParent();
    if (size == Size()) return;
    // The anchors' span is left alone, so the rectangle still stretches with its parent. It grows
    // around the pivot, as the position does not change.
    extraSize += size - Size();
    LeadChildren();
}

Rect RectTransform::ScreenArea() const {
    const Rect area = Area();
    const Vec2 first = Owner().WorldTransform().ToWorld({area.min, 0});
    Rect bounds{first, first};
    for (const Vec2& corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = Owner().WorldTransform().ToWorld({area.At(corner), 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Owner().WorldTransform().ToLocal(Vec3(screenPoint, Position().z));
}

void RectTransform::FollowParent() {
    RectTransform* current = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
    const Rect area = current ? current->Area() : Rect{};
    // A first parent does not count as an adoption, so there the anchors decide the place and
    // size.
    const bool adopted = parent && parent != current;
    parent = current;
    if (area == parentArea) return;

    const Vec2 oldOrigin = Origin();
    const Vec2 oldSize = Size();
    parentArea = area;
    if (adopted) {
        // With an extra size of -20, a child stretched over a parent 100 wide is 80 wide. Under a
        // new parent 300 wide `Size` gives 280, so the extra becomes -220 and the width is 80
        // again.
        extraSize += oldSize - Size();
    } else {
        // Moves by the anchors' shift only: a child anchored to a right edge that goes from 50 to
        // 100 moves by 50 and keeps its offset.
        MoveTo(Vec2(Owner().LocalPosition()) + Origin() - oldOrigin);
        LeadChildren();
    }
}

void RectTransform::MoveTo(Vec2 localPosition) {
    const Vec3 target(localPosition, Owner().LocalPosition().z);
    if (target != Owner().LocalPosition()) Owner().SetLocalPosition(target);
}

void RectTransform::LeadChildren() {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        GameObject& child = Owner().Child(i);
        if (auto* rect = child.Get<RectTransform>()) rect->FollowParent();
    }
}

RectTransform& AddRect(GameObject& parent, std::string name, const Place& place) {
    auto& rect = parent.CreateChild(std::move(name)).Add<RectTransform>();
    rect.SetPlace(place);
    return rect;
}

}  // namespace dustup
