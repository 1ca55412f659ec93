#pragma once

#include "engine/platform/input.h"
#include "engine/ui/widget.h"

namespace dustup {

/// A widget that a finger works. It follows one finger at a time, from its press to its release.
class Control : public Widget {
public:
    bool interactable = true;  ///< When false it still stops fingers, but ignores them.

    Control() { blocksTouches = true; }

    /// False lets the game see the finger too.
    virtual bool KeepsFinger() const { return true; }

    virtual void Press(const Finger& /*finger*/) {}
    virtual void Drag(const Finger& /*finger*/) {}
    /// `onTarget` is false when the finger lifted elsewhere, was lost, or went on to scroll.
    virtual void Release(const Finger& /*finger*/, bool /*onTarget*/) {}
};

}  // namespace dustup
