/*
 * Keeps an orthographic camera fitted to a rectangle of the canvas. FramingCamera works out its
 * size and position again on every update, so it follows changes of the screen or the window.
 */
#include "content/screens/shop/framing_camera.h"

#include "engine/audio/audio_listener.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/platform/screen.h"

namespace dustup {
namespace {

constexpr float kCameraDistance = 14;

class FramingCamera : public Component {
public:
    FramingCamera(RectTransform& window, const Framing& framing) : window(window), framing(framing) {}

    void OnStart() override { Update(); }

    void Update() override {
        const Rect area = window->ScreenArea();
        // A window without area would mean a division by zero below.
        if (area.IsEmpty()) return;

        const Vec2 screen = Screen::Get().Size();
        // The tighter side decides. A framing of 4 by 6 in a window of 400 by 300 pixels gives the
        // larger of 0.01 and 0.02, so 0.02 units a pixel, and all of it fits.
        const float unitsPerPixel = std::max(framing.size.x / area.Width(), framing.size.y / area.Height());
        // Moves the camera the opposite way from the window: for a window above the middle of the
        // screen it goes down, and the framing appears higher.
        const Vec2 shift = (screen / 2.0f - area.Center()) * unitsPerPixel;
        Require<Camera>().orthographicSize = unitsPerPixel * screen.y / 2;
        Owner().SetPosition(framing.center + Rotation() * Vec3(shift, -kCameraDistance));
    }

private:
    Ref<RectTransform> window;
    Framing framing;
};

}  // namespace

GameObject& AddFramingCamera(Scene& scene, RectTransform& window, const Framing& framing) {
    GameObject& object = scene.Create("Camera", kZero, Euler(framing.pitch, framing.yaw, 0));
    object.Add<Camera>().orthographic = true;
    object.Add<AudioListener>();
    object.Add<FramingCamera>(window, framing);
    return object;
}

}  // namespace dustup
