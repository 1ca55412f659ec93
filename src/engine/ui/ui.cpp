/*
 * Keeps the added canvases in painting order and runs layout, touch and drawing over them.
 * `Update` lays out first; touch queries and painting then go through `Walk`, which hands the
 * state that widgets impose down the tree, so both see the same order, masks and fading. Touch
 * targets are computed afresh for each query, while `touches` remembers which control a finger
 * works until it lifts. Drawing comes in passes: canvases of negative order behind the world,
 * world texts in it, the remaining canvases over it.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/drawing/font.h"
#include "engine/ui/text.h"

namespace dustup {
namespace {

// Below this an object and all under it are skipped, which also keeps `1 / scale` in
// `DrawCanvases` from dividing by zero.
constexpr float kSmallestScale = 1e-3f;
constexpr float kOverhang = 60;      ///< How far outlines and shadows may reach out of a rectangle.
constexpr float kModelDepth = 4000;  ///< Pixels in front of and behind a canvas in which its models show.
constexpr float kFarthestDepth = 0.99999f;

Rect WholeScreen() { return {{0, 0}, Screen::Get().Size()}; }

float FingertipPixels() {
    // Both minimums must hold, so the larger wins.
    return std::max(Button::kFingertipUnits * Canvas::PixelsPerUnit(),
                    Button::kFingertipPoints * Screen::Get().pixelsPerPoint);
}

float FlatScale(const GameObject& object) {
    // A mirrored object has a negative scale, hence the absolute value; z does not matter to a
    // flat widget.
    const Vec3 scale = glm::abs(object.WorldTransform().scale);
    return std::min(scale.x, scale.y);
}

/// Visits the working widgets at and below `object` in the order of painting.
template <class Visit>
void Walk(GameObject& object, Inherited state, const Visit& visit) {
    if (!object.IsActiveSelf() || FlatScale(object) < kSmallestScale) return;

    // Each enabled widget constrains the state before any is visited, so a constraint also applies
    // to the widgets beside it on the same object, whatever their order. `state` is this call's
    // own copy, so nothing leaks to siblings.
    object.ForEach<Widget>([&](Widget& widget) {
        if (widget.IsEnabled()) widget.Constrain(state);
    });
    object.ForEach<Widget>([&](Widget& widget) {
        if (widget.IsEnabled()) visit(widget, state);
    });
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), state, visit);
}

bool IsInSight(const Widget& widget, const Inherited& state, float overhang) {
    return state.alpha > 0 &&
           !state.clip.Intersection(widget.Frame().ScreenArea().Inset(-overhang)).IsEmpty();
}

template <class T>
T* WorkingAbove(const Widget& widget) {
    // Starts at the widget's own object, so a button finds itself. A disabled component is passed
    // over and the search goes on upwards.
    for (GameObject* object = &widget.Owner(); object; object = object->Parent()) {
        T* found = object->Get<T>();
        if (found && found->IsEnabled()) return found;
    }
    return nullptr;
}

/// Calls `visit(target, point)` for each button that a finger can press now, from the bottom-most up, with a
/// point on what it shows where a tap presses it.
template <class Visit>
void ForEachPressable(const TouchTargets& targets, const Visit& visit) {
    for (const TouchTargets::Target& button : targets.All()) {
        if (!button.grows) continue;
        // Shares of the shown box: the middle, then points a tenth in from each corner, for a
        // button whose middle is covered.
        for (const Vec2& spot : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
            const TouchTargets::Target* hit = targets.At(button.shown.At(spot));
            if (!hit || hit->control != button.control) continue;
            visit(button, button.shown.At(spot));
            break;
        }
    }
}

View ScreenView(glm::ivec2 size) {
    View view;
    view.size = size;
    view.eye = {Vec2(size) / 2.0f, -100 * kModelDepth};
    // Maps pixels to clip space: across a width of 1000, x = 0 gives -1, 500 gives 0 and 1000
    // gives 1. A z of -4000 to 4000 likewise fills -1 to 1.
    view.viewProjection[0][0] = 2.0f / static_cast<float>(size.x);
    view.viewProjection[1][1] = 2.0f / static_cast<float>(size.y);
    view.viewProjection[2][2] = 1 / kModelDepth;
    view.viewProjection[3] = {-1, -1, 0, 1};
    return view;
}

}  // namespace

Ui::Ui() {
    Input::Get().touchHandler = this;
    Renderer::Get().AddHook(*this);
}

Ui::~Ui() {
    Input::Get().touchHandler = nullptr;
    Renderer::Get().RemoveHook(*this);
}

template <class Visit>
void Ui::ForEachWidget(const Visit& visit) const {
    for (const Canvas* canvas : canvases) Walk(canvas->Owner(), {.clip = WholeScreen()}, visit);
}

void Ui::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    SortCanvases();
}

void Ui::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

void Ui::Add(WorldText& text) { worldTexts.push_back(&text); }

void Ui::Remove(WorldText& text) { std::erase(worldTexts, &text); }

void Ui::SortCanvases() {
    const auto lower = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
    if (!std::is_sorted(canvases.begin(), canvases.end(), lower)) {
        // Stable, so canvases of equal order do not swap places when another one's order changes.
        std::stable_sort(canvases.begin(), canvases.end(), lower);
    }
}

void Ui::Update() {
    // Sorting again here picks up any `sortingOrder` changed since the last frame.
    SortCanvases();
    for (Canvas* canvas : canvases) {
        canvas->FitScreen();
        LayOut(canvas->Owner());
    }
}

void Ui::LayOut(GameObject& object) {
    // Rectangles settle from the parent down, as a child follows its parent's. The widgets' own
    // `Layout` runs on the way back up, so a parent can go by children that are already laid out.
    if (auto* rect = object.Get<RectTransform>()) rect->FollowParent();
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (child.IsActiveSelf()) LayOut(child);
    }
    object.ForEach<Widget>([](Widget& widget) {
        if (widget.IsEnabled()) widget.Layout();
    });
}

TouchTargets Ui::Targets() const {
    TouchTargets targets(FingertipPixels());
    ForEachWidget([&](Widget& widget, const Inherited& state) {
        if (!widget.blocksTouches || !state.touchable) return;
        // With no control that answers, the widget is still added, so it goes on stopping fingers
        // while nothing is pressed.
        Control* control = state.interactable ? WorkingAbove<Control>(widget) : nullptr;
        targets.Add(widget, state.clip, control && control->interactable ? control : nullptr);
    });
    targets.Settle();
    return targets;
}

Control* Ui::ControlAt(Vec2 point) const {
    const TouchTargets targets = Targets();
    const TouchTargets::Target* hit = targets.At(point);
    return hit ? hit->control : nullptr;
}

bool Ui::IsHeld(const Control& control) const {
    return std::any_of(touches.begin(), touches.end(),
                       [&](const Touch& touch) { return touch.control == &control; });
}

std::vector<Ui::Touch>::iterator Ui::FindTouch(const Finger& finger) {
    return std::find_if(touches.begin(), touches.end(),
                        [&](const Touch& touch) { return touch.fingerId == finger.id; });
}

bool Ui::OnFingerDown(const Finger& finger) {
    // Raised before any early return, so listeners also hear of fingers that meet nothing.
    anyFingerDown.Raise(finger);
    const TouchTargets targets = Targets();
    const TouchTargets::Target* hit = targets.At(finger.position);
    if (!hit) return false;
    // A second finger on a held control is kept without a `Touch`, so its later moves and release
    // find no entry and cannot end the first finger's press.
    if (hit->control && IsHeld(*hit->control)) return true;

    // Recorded even without a control, so that the list can still take the finger over, and before
    // `Press`, so that `IsHeld` is already true during it.
    touches.push_back({finger.id, hit->control, WorkingAbove<ScrollView>(*hit->widget)});
    if (!hit->control) return true;

    hit->control->Press(finger);
    return hit->control->KeepsFinger();
}

void Ui::OnFingerMove(const Finger& finger) {
    const auto touch = FindTouch(finger);
    if (touch == touches.end()) return;

    // Once the list has the finger, `IsHeld` is true of it, so the handover happens only once. The
    // same test stops a second finger from taking a list that another one scrolls.
    if (touch->list && !IsHeld(*touch->list) && touch->list->IsScrollGesture(finger)) {
        // Released with false, like a finger lifted outside its control, before the list is
        // pressed in its place.
        if (touch->control) touch->control->Release(finger, false);
        touch->control = touch->list;
        touch->control->Press(finger);
    }
    if (touch->control) touch->control->Drag(finger);
}

void Ui::OnFingerUp(const Finger& finger) {
    const auto touch = FindTouch(finger);
    if (touch == touches.end()) return;

    // The control is read out before the erase invalidates the iterator, and the touch is gone
    // before `Release`, so `IsHeld` no longer counts this finger there.
    Control* control = touch->control;
    touches.erase(touch);
    if (control) control->Release(finger, !finger.cancelled && ControlAt(finger.position) == control);
}

std::vector<Ui::PressableButton> Ui::PressableButtons() const {
    std::vector<PressableButton> buttons;
    const TouchTargets targets = Targets();
    ForEachPressable(targets, [&](const TouchTargets::Target& button, Vec2 point) {
        buttons.push_back({button.widget->Owner().name, point, targets.Pressed(button)});
    });
    return buttons;
}

std::optional<Vec2> Ui::TapPoint(std::string_view name) const {
    std::optional<Vec2> point;
    ForEachPressable(Targets(), [&](const TouchTargets::Target& button, Vec2 spot) {
        // There is no early stop: buttons come from the bottom up, so the last match is the
        // topmost.
        if (button.widget->Owner().name == name) point = spot;
    });
    return point;
}

std::vector<std::string> Ui::VisibleTexts() const {
    std::vector<std::string> texts;
    const auto add = [&](const Text* text) {
        if (text && text->color.a > 0 && !text->String().empty()) texts.push_back(text->String());
    };
    for (const WorldText* text : worldTexts) add(text);
    ForEachWidget([&](Widget& widget, const Inherited& state) {
        if (IsInSight(widget, state, 1)) add(widget.As<Text>());
    });
    return texts;
}

void Ui::DrawBehindWorld(const View& view) {
    const auto inFront = [](const Canvas* canvas) { return canvas->sortingOrder >= 0; };
    // Relies on `canvases` being sorted: with orders -2, -1, 0 and 5 this counts 2, and
    // `DrawOverlay` starts at the third.
    drawnBehindScene = std::find_if(canvases.begin(), canvases.end(), inFront) - canvases.begin();

    View backdrop = ScreenView(view.size);
    // A canvas at z = 0 lands just short of the far end of clip space, so nearer parts of the
    // scene win the depth test against it.
    backdrop.viewProjection[3].z = kFarthestDepth;
    DrawCanvases(std::span(canvases).first(drawnBehindScene), backdrop, true);
}

void Ui::DrawInWorld(const View& view) {
    if (worldTexts.empty()) return;
    // Depth-tested texts go first, then those on top, which are thus painted over the former too.
    DrawWorldTexts(view, false);
    DrawWorldTexts(view, true);
}

void Ui::DrawOverlay(glm::ivec2 screenSize) {
    Font::Main().PrepareAhead();
    // Takes the count and resets it to 0, so that a frame without a pass behind the world draws
    // all canvases here.
    DrawCanvases(std::span(canvases).subspan(std::exchange(drawnBehindScene, 0)), ScreenView(screenSize),
                 false);
}

void Ui::DrawCanvases(std::span<Canvas* const> some, const View& view, bool depthTest) {
    if (some.empty()) return;
    atlas.BeginPass();
    drawList.Clear();

    const auto paint = [&](Widget& widget, const Inherited& state) {
        const float scale = FlatScale(widget.Owner());
        // The overhang is in canvas units: at a scale of 2, 60 units are 120 pixels.
        if (!IsInSight(widget, state, kOverhang * scale)) return;

        // `pixel` is the size of one screen pixel in the widget's own units, 0.5 at a scale of 2.
        painter.space = {.toWorld = widget.Owner().WorldTransform().Matrix(),
                         .pixel = 1 / scale,
                         .clip = state.clip,
                         .tint = kWhite.WithAlpha(state.alpha),
                         .muted = state.muted};
        // Shifts only the picture, in screen pixels whatever the widget's scale; touch targets
        // come from the unmoved frame.
        painter.space.toWorld[3].y -= state.sink;
        widget.Draw(painter);
    };
    for (Canvas* canvas : some) Walk(canvas->Owner(), {.clip = WholeScreen()}, paint);
    drawList.Submit(view, depthTest);
}

void Ui::DrawWorldTexts(const View& view, bool onTop) {
    atlas.BeginPass();
    drawList.Clear();
    for (WorldText* text : worldTexts) {
        if (text->alwaysOnTop != onTop) continue;
        // No canvas state reaches these texts: the tint and muting keep their defaults, and the
        // clip is the whole view.
        painter.space = {.toWorld = text->Owner().DrawMatrix(), .clip = {{0, 0}, view.size}};
        text->Draw(painter);
    }
    drawList.Submit(view, !onTop);
}

}  // namespace dustup
