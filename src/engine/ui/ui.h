#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/subsystem.h"
#include "engine/graphics/draw_hook.h"
#include "engine/platform/input.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/touch_targets.h"

namespace dustup {

class Canvas;
class Control;
class ScrollView;
class TextField;
class Widget;
class WorldText;

/// Lays out the canvases, hands fingers to their controls, and draws them over the scene. Only drawing needs
/// GL.
class Ui : public Subsystem<Ui>, public TouchHandler, public DrawHook {
public:
    struct PressableButton {
        std::string name;
        Vec2 point;  ///< A tap here reaches it, on what it shows; in screen pixels.
        Rect area;   ///< The largest upright rectangle in which every tap presses it; in screen pixels.
    };

    /// Raised for every finger, also one that a widget keeps from the game.
    Event<const Finger&> anyFingerDown;
    Ref<TextField> focusedField;

    Ui();
    ~Ui() override;

    /// Fits every canvas to the screen and lays it out. Once a frame, after everything has moved.
    void Update();
    /// Brings the layout at and below `object` up to date at once.
    static void LayOut(GameObject& object);

    /// The buttons that a finger can press now, from the bottom-most up.
    std::vector<PressableButton> PressableButtons() const;
    /// What a finger that comes down there now works, if anything.
    Control* ControlAt(Vec2 point) const;
    /// Where to tap the topmost pressable button of that name.
    std::optional<Vec2> TapPoint(std::string_view name) const;
    std::vector<std::string> VisibleTexts() const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(WorldText& text);
    void Remove(WorldText& text);

    bool OnFingerDown(const Finger& finger) override;
    void OnFingerMove(const Finger& finger) override;
    void OnFingerUp(const Finger& finger) override;

    void DrawBehindWorld(const View& view) override;
    void DrawInWorld(const View& view) override;
    void DrawOverlay(glm::ivec2 screenSize) override;

private:
    /// A finger that came down on a widget.
    struct Touch {
        int fingerId = 0;
        Ref<Control> control;
        Ref<ScrollView> list;  ///< Takes the finger over if it starts to scroll.
    };

    template <class Visit>
    void ForEachWidget(const Visit& visit) const;
    void SortCanvases();
    /// Where each widget that stops fingers meets them now.
    TouchTargets Targets() const;
    bool IsHeld(const Control& control) const;
    std::vector<Touch>::iterator FindTouch(const Finger& finger);
    void DrawCanvases(std::span<Canvas* const> some, const View& view, bool depthTest);
    void DrawWorldTexts(const View& view, bool onTop);

    std::vector<Canvas*> canvases;  ///< From the bottom up.
    std::vector<WorldText*> worldTexts;
    std::vector<Touch> touches;
    std::size_t drawnBehindScene = 0;  ///< How many canvases this frame's world pass has dealt with.
    Atlas atlas;
    DrawList drawList;
    Painter painter{drawList, atlas};
};

}  // namespace dustup
