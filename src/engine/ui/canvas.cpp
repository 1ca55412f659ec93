/*
 * Scales and centres a canvas on the screen's frame, and places the safe area within it in canvas
 * units.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

namespace dustup {

float Canvas::PixelsPerUnit() {
    const Vec2 frame = Screen::Get().FrameSize();
    // The tighter side decides: a frame of twice kWidth by three times kHeight gives 2.
    return std::min(frame.x / kWidth, frame.y / kHeight);
}

void Canvas::FitScreen() {
    const Screen& screen = Screen::Get();
    const Vec3 center((screen.FrameMin() + screen.FrameMax()) / 2.0f, 0);
    const Vec3 scale(PixelsPerUnit());
    if (Owner().Position() != center) Owner().SetPosition(center);
    if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
    // In that example the canvas becomes kWidth wide and 1.5 times kHeight high, so it fills the
    // frame.
    Frame().SetSize(screen.FrameSize() / scale.x);
}

void Canvas::OnCreate() {
    FitScreen();
    Ui::LayOut(Owner());
}

void Canvas::OnEnable() { Ui::Get().Add(*this); }

void Canvas::OnDisable() { Ui::Get().Remove(*this); }

void SafeArea::Layout() {
    const Screen& screen = Screen::Get();
    const float unit = Canvas::PixelsPerUnit();
    const Vec2 origin = screen.FrameMin();
    // Clipped to the frame and measured from its lower corner.
    const Rect safe{(glm::max(screen.SafeMin(), origin) - origin) / unit,
                    (glm::min(screen.SafeMax(), screen.FrameMax()) - origin) / unit};
    // A `maxWidth` of 0 or less sets no limit; a narrowed area stays centred.
    const Vec2 size(maxWidth > 0 ? std::min(safe.Width(), maxWidth) : safe.Width(), safe.Height());
    Frame().SetPlace(Place::BottomLeft(safe.Center(), size));
}

}  // namespace dustup
