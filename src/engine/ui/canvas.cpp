#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

namespace dustup {

float Canvas::PixelsPerUnit() {
    const Vec2 screen = Screen::Get().Size();
    return std::min(screen.x / kWidth, screen.y / kHeight);
}

void Canvas::FitScreen() {
    const Vec3 center(Screen::Get().Size() / 2.0f, 0);
    const Vec3 scale(PixelsPerUnit());
    if (Owner().Position() != center) Owner().SetPosition(center);
    if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
    Frame().SetSize(Screen::Get().Size() / scale.x);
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
    const Rect safe{screen.SafeMin() / unit, screen.SafeMax() / unit};
    const Vec2 size(maxWidth > 0 ? std::min(safe.Width(), maxWidth) : safe.Width(), safe.Height());
    Frame().SetPlace(Place::BottomLeft(safe.Center(), size));
}

}  // namespace dustup
