#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/place.h"

namespace dustup {

/// Gives an object on a canvas a rectangle, anchored in its parent's. The object's own local position,
/// rotation and scale stay in charge, so anything may move it; this only carries it along when its anchors
/// move. An object that changes parent keeps the place and size it had.
class RectTransform : public Component {
public:
    bool ignoreLayout = false;  ///< A layout group on the parent leaves it where it is.

    void SetPlace(const Place& place);

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return parentArea.Size() * (anchorMax - anchorMin) + extraSize; }
    void SetSize(Vec2 size);

    /// The rectangle in the object's own space.
    Rect Area() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    /// The upright box around it, in screen pixels.
    Rect ScreenArea() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Catches up with a parent that is new or has changed its size.
    void FollowParent();

private:
    Vec2 Origin() const { return parentArea.At(glm::mix(anchorMin, anchorMax, pivot)); }
    void MoveTo(Vec2 localPosition);
    void LeadChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 extraSize{0};
    Ref<RectTransform> parent;
    Rect parentArea;
};

/// A new child of `parent` with a rectangle.
RectTransform& AddRect(GameObject& parent, std::string name, const Place& place = Place::Fill());

}  // namespace dustup
