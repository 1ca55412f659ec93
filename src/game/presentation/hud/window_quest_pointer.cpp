/*
 * Each frame, Update projects the target into screen space and uses that one point twice: first to
 * decide whether the arrow shows, then, pushed to the screen's edge, to place the owner. The owner
 * carries the position and rotation, while its child carries the visibility. A missing or dead
 * target brain deactivates the owner.
 */
#include "game/presentation/hud/window_quest_pointer.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/platform/screen.h"
#include "game/fighters/ai/ai_runtime.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr float kReach = 0.9f;  ///< Of the way from the screen's centre to its edge.

}  // namespace

Vec3 WindowPointerHelper::GetScreenPosition(const Camera& camera, Vec3 worldPosition) {
    return camera.WorldToScreenPoint(worldPosition);
}

bool WindowPointerHelper::IsTargetVisible(Vec3 screenPosition) {
    const Vec2 min = Screen::Get().FrameMin();
    const Vec2 max = Screen::Get().FrameMax();
    return screenPosition.z > 0 && screenPosition.x > min.x && screenPosition.x < max.x &&
           screenPosition.y > min.y && screenPosition.y < max.y;
}

void WindowPointerHelper::GetArrowIndicatorPositionAndAngle(Vec3& screenPosition, float& angle,
                                                            Vec3 screenCenter, Vec3 screenBounds) {
    // Behind the camera, the projected point comes out on the opposite side of the centre. The
    // sign change turns the arrow back to the target's own side.
    const Vec3 away = (screenPosition - screenCenter) * (screenPosition.z < 0 ? -1.f : 1.f);
    angle = std::atan2(away.y, away.x);

    const Vec3 direction(std::cos(angle), std::sin(angle), 0);
    // The axis that meets its bound first has the larger ratio and sets the length. With bounds
    // (300, 200) and direction (0.6, 0.8), the ratios are 0.002 and 0.004, so the step is 250 long
    // and ends at (150, 200), on the upper edge. Both bounds must be above zero.
    const float overshoot =
        std::max(std::abs(direction.x) / screenBounds.x, std::abs(direction.y) / screenBounds.y);
    screenPosition = screenCenter + direction / overshoot;
}

void Window_QuestPointer::OnStart() {
    pointer = Owner().FindChild("Pointer");
    targetBrain = target->Get<Brain>();
}

void Window_QuestPointer::Update() {
    if (!targetBrain || targetBrain->Dead()) return Owner().SetActive(false);
    // A waiting target leaves the arrow as the last frame set it.
    if (const auto* reserve = target->Get<AiRuntime>(); reserve && reserve->IsWaiting()) return;

    Vec3 point = WindowPointerHelper::GetScreenPosition(*Camera::Main(), target->Position());
    // This has to come before the call below, which overwrites `point` with a place on the edge
    // box.
    pointer->SetActive(!WindowPointerHelper::IsTargetVisible(point));

    const Screen& screen = Screen::Get();
    const Vec3 center((screen.FrameMin() + screen.FrameMax()) / 2.f, 0);
    const Vec3 reach(screen.FrameSize() / 2.f * kReach, 0);
    float angle = 0;
    WindowPointerHelper::GetArrowIndicatorPositionAndAngle(point, angle, center, reach);
    Owner().SetRotation(Euler(0, 0, Degrees(angle)));
    Owner().SetPosition(point);
}

}  // namespace dustup
