#pragma once

#include "content/screens/kit/basics.h"

namespace dustup::kit {

/// A bowed banner with folded tails. Its rectangle is the band; the tails reach 90 further on each side.
/// `style.hue` is its colour.
class Ribbon : public Panel {
protected:
    void Paint(Painter& painter) override;
};

/// A ring that `fillAmount` fills clockwise, on a dark track.
class Dial : public Image {
public:
    Hue hue = kGold;
    float thickness = 56;
    bool hasTrack = true;

protected:
    void Paint(Painter& painter) override;
};

/// Slowly turning rays that fade outwards. They reach the far corner of the rectangle from `hub`.
class Sunburst : public Graphic {
public:
    Vec2 hub{0.5f};      ///< In fractions of the rectangle.
    float rimAlpha = 0;  ///< What is left of the rays at their ends.

protected:
    void Paint(Painter& painter) override;
};

struct RibbonParts {
    Ribbon& ribbon;
    Text& title;
};

/// About 150 high. `Place::Top({0, 0}, ...)` lays it over a panel's top edge.
RibbonParts AddRibbon(Under parent, std::string_view title, Hue hue, const Place& place);

/// The grape sunburst behind a menu. It goes directly on the canvas, and stops fingers.
GameObject& AddBackdrop(Under canvas, Vec2 hub = {0.5f, 0.6f});
/// Darkens all that is behind a dialog, and stops fingers. It goes directly on the canvas.
Panel& AddDimmer(Under canvas);

/// A pill with an icon on its left end, about 290 x 84. Returns the number; its parent is the pill, whose
/// first child is the icon.
Text& AddCounter(Under parent, std::string_view icon, const Place& place);

struct BarParts {
    Panel& fill;
    Panel& preview;  ///< A fainter fill behind it, empty at first.
};

/// About 56 high.
BarParts AddBar(Under parent, const Place& place, Hue hue = kGold);

struct CountdownParts {
    Dial& dial;
    Text& number;
};

/// A large number in a ring that runs down, about 400 across.
CountdownParts AddCountdown(Under parent, const Place& place);

/// Marks for the top right corner of a button or a card.
Image& AddBadge(Under parent);
Image& AddLock(Under parent);
/// A pulsing tick inside the top left corner: something is done, and waits for the player to collect it.
GameObject& AddDoneMark(Under parent);
/// A slanted red "NEW" for the top left corner.
Panel& AddNewTag(Under parent);

}  // namespace dustup::kit
