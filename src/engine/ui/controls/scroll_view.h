#pragma once

#include "engine/ui/controls/control.h"

namespace dustup {

/// A window on a taller list, which a finger drags and flings, also when it came down on a button in the
/// list. It masks all below it. While it is not interactable, the content stays wherever it is put.
class ScrollView : public Control {
public:
    Ref<RectTransform> content;  ///< A direct child, placed with `Place::TopStrip`.
    bool showBar = true;         ///< A thin mark along the right edge, while there is something to scroll.
    Color barColor{1, 1, 1, 0.35f};

    /// 1 at the top of the list, 0 at its end.
    float Value() const;
    void SetValue(float value);

    /// Whether a finger has moved far enough to mean a scroll instead of a tap.
    bool IsScrollGesture(const Finger& finger) const;

    void Constrain(Inherited& state) const override;
    void Draw(Painter& painter) override;
    void Press(const Finger& finger) override;
    void Drag(const Finger& finger) override;
    void Release(const Finger& /*finger*/, bool /*onTarget*/) override { held = false; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    float Range() const;
    float Offset() const { return content->AnchoredPosition().y; }
    void SetOffset(float offset);
    void Coast(float seconds);

    bool held = false;
    float grip = 0;  ///< The offset less the finger's height, as it was when the finger took hold.
    float lastOffset = 0;
    float speed = 0;
};

}  // namespace dustup
