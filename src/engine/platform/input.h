#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/subsystem.h"

namespace dustup {

/// The keys that the game listens to. `Back` is a phone's back key, and Escape on a keyboard.
enum class Key { Back, Space, A, Backspace, Enter, Count };

/// A finger on the screen. Positions are pixels from the bottom left.
struct Finger {
    int id = 0;
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0};           ///< The latest move.
    bool taken = false;      ///< A widget keeps this finger to itself.
    bool cancelled = false;  ///< It was not lifted but lost, as when the game is sent to the background.
};

/// Sees every finger before the game does. This is how the widgets get their touches.
class TouchHandler {
public:
    /// Returns true to keep the finger from the game until it lifts.
    virtual bool OnFingerDown(const Finger& finger) = 0;
    virtual void OnFingerMove(const Finger& finger) = 0;
    virtual void OnFingerUp(const Finger& finger) = 0;

protected:
    ~TouchHandler() = default;
};

/// Touches, keys and typed text. Whatever is fed in waits for the next frame's `Dispatch`, so a window, the
/// autopilot and a test all reach the game by the same road.
class Input : public Subsystem<Input> {
public:
    Input();

    /// Raised for the fingers that no widget has taken.
    Event<const Finger&> FingerDown;
    Event<const Finger&> FingerUp;
    /// Raised once a frame while any such finger is down.
    Event<std::span<const Finger>> Gesture;

    TouchHandler* touchHandler = nullptr;
    /// Set by a text field while it is being edited; a phone then shows its keyboard.
    bool wantsText = false;

    /// Every finger that is down, taken or not, oldest first.
    std::span<const Finger> Fingers() const { return fingers; }
    /// True during the one frame in which the key went down.
    bool KeyDown(Key key) const { return keysDown[static_cast<size_t>(key)]; }
    /// The UTF-8 text that was typed this frame.
    std::string_view TypedText() const { return typedText; }

    void PressFinger(Vec2 position, int id = 0);
    void MoveFinger(Vec2 position, int id = 0);
    void LiftFinger(int id = 0);
    void CancelFingers();
    void PressKey(Key key) { queuedKeys.set(static_cast<size_t>(key)); }
    void TypeText(std::string_view text) { queuedText += text; }

    /// Delivers what was fed in since the last frame, in order.
    void Dispatch();

private:
    enum class Phase { Press, Move, Lift, CancelAll };
    struct Touch {
        Phase phase = Phase::Press;
        int id = 0;
        Vec2 position{0};
    };
    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

    void Deliver(Touch touch);
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Lift(int id, bool cancelled);
    void RaiseGesture();
    std::vector<Finger>::iterator Find(int id);

    std::vector<Touch> queuedTouches;
    std::vector<Finger> fingers;
    std::vector<Finger> gestureFingers;
    KeySet queuedKeys;
    KeySet keysDown;
    std::string queuedText;
    std::string typedText;
};

}  // namespace dustup
