#pragma once

#include "engine/ui/image.h"
#include "engine/ui/panel_style.h"

namespace dustup {

/// An image that is drawn instead of sampled: a rounded box that is crisp at any size. Its sprite, if it has
/// one, covers the face and is cut to it. A straight fill shortens the box. On a `Button`'s object it shows
/// its state.
class Panel : public Image {
public:
    PanelStyle style;

protected:
    void Paint(Painter& painter) override;
};

}  // namespace dustup
