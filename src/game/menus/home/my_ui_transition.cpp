/*
 * Slides tagged interface objects in four groups, each carried by an anchor. OnStart gathers every
 * tagged RectTransform's object; the key then hands them to the anchors by tag and moves the
 * anchors.
 */
#include "game/menus/home/my_ui_transition.h"

#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/core/flow/level_loader.h"

namespace dustup {
namespace {

constexpr int kAcross = 0;
constexpr int kUpwards = 1;
constexpr float kSlideSeconds = 1;

}  // namespace

void MyUITransition::OnStart() {
    if (GameObject* shop = World::Get().FindObject("Shop Canvas")) shopCanvas = shop->Get<Canvas>();
    World::Get().ForEach<RectTransform>([&](RectTransform& rect) {
        if (!rect.Owner().tag.empty()) tagged.push_back(rect.Owner());
    });
}

void MyUITransition::Update() {
    if (!Input::Get().KeyDown(Key::A) || !LevelLoader::instance->testButtons) return;

    Slide(*right, "Right", kAcross, 250);
    Slide(*left, "Left", kAcross, -250);
    Slide(*up, "Up", kUpwards, 500);
    // All four slides last 1 second, so the canvas is enabled as the whole move ends.
    Slide(*down, "Down", kUpwards, -700).OnComplete([this] {
        if (shopCanvas) shopCanvas->SetEnabled(true);
    });
}

Tween& MyUITransition::Slide(GameObject& anchor, std::string_view tag, int axis, float to) {
    for (GameObject* object : tagged) {
        // The null test passes over objects destroyed since OnStart gathered them.
        if (object && object->tag == tag) object->SetParent(&anchor);
    }
    Vec3 end = anchor.LocalPosition();
    // Just one axis changes: an anchor at (10, 20) sent across to 250 ends at (250, 20).
    end[axis] = to;
    return StartTween(anchor, kSlideSeconds).LocalMoveTo(end).With(type).InRealTime();
}

}  // namespace dustup
