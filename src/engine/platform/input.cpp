/*
 * Queues touches, keys and text as they are fed in, and hands them to the game once a frame in
 * `Dispatch`. Each touch updates the list of fingers that are down, then goes to the touch handler
 * first; `FingerDown`, `FingerUp` and `Gesture` are raised only for fingers it has not taken.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace dustup {
namespace {

constexpr size_t kUsualFingers = 10;
constexpr size_t kUsualTouchesPerFrame = 64;

}  // namespace

Input::Input() {
    queuedTouches.reserve(kUsualTouchesPerFrame);
    fingers.reserve(kUsualFingers);
    gestureFingers.reserve(kUsualFingers);
}

void Input::PressFinger(Vec2 position, int id) { queuedTouches.push_back({Phase::Press, id, position}); }

void Input::MoveFinger(Vec2 position, int id) { queuedTouches.push_back({Phase::Move, id, position}); }

void Input::LiftFinger(int id) { queuedTouches.push_back({.phase = Phase::Lift, .id = id}); }

void Input::CancelFingers() { queuedTouches.push_back({.phase = Phase::CancelAll}); }

void Input::Dispatch() {
    // Replacing the whole set ends last frame's presses. Keys and text go before the touches, so
    // touch handlers already see this frame's.
    keysDown = queuedKeys;
    queuedKeys.reset();
    typedText = queuedText;
    queuedText.clear();

    // A handler may feed in further touches; those wait for the next frame.
    const size_t count = queuedTouches.size();
    // Goes by index because a handler that feeds in a touch may make the vector reallocate;
    // `Deliver` takes its touch by value for the same reason.
    for (size_t i = 0; i < count; ++i) Deliver(queuedTouches[i]);
    queuedTouches.erase(queuedTouches.begin(), queuedTouches.begin() + static_cast<ptrdiff_t>(count));
    RaiseGesture();
}

void Input::Deliver(Touch touch) {
    switch (touch.phase) {
        case Phase::Press: Press(touch.id, touch.position); break;
        case Phase::Move: Move(touch.id, touch.position); break;
        case Phase::Lift: Lift(touch.id, false); break;
        case Phase::CancelAll:
            while (!fingers.empty()) Lift(fingers.front().id, true);
            break;
    }
}

void Input::Press(int id, Vec2 position) {
    Lift(id, true);  // In case the system lost this finger's lift.
    fingers.push_back({.id = id, .position = position, .startPosition = position});
    Finger& finger = fingers.back();
    // `taken` is settled here and holds until the lift, so a finger's `FingerDown` and `FingerUp`
    // are either both raised or both withheld.
    finger.taken = touchHandler && touchHandler->OnFingerDown(finger);
    if (!finger.taken) FingerDown.Raise(finger);
}

void Input::Move(int id, Vec2 position) {
    const auto finger = Find(id);
    if (finger == fingers.end()) return;
    finger->delta = position - finger->position;
    finger->position = position;
    if (touchHandler) touchHandler->OnFingerMove(*finger);
}

void Input::Lift(int id, bool cancelled) {
    const auto found = Find(id);
    if (found == fingers.end()) return;
    // Copied before the erase, so handlers get a valid finger that is no longer in `Fingers()`.
    Finger finger = *found;
    finger.cancelled = cancelled;
    fingers.erase(found);
    if (touchHandler) touchHandler->OnFingerUp(finger);
    if (!finger.taken) FingerUp.Raise(finger);
}

// Runs after all touches, so a finger pressed and lifted within one frame raises no gesture.
void Input::RaiseGesture() {
    gestureFingers.clear();
    for (const Finger& finger : fingers) {
        if (!finger.taken) gestureFingers.push_back(finger);
    }
    if (!gestureFingers.empty()) Gesture.Raise(gestureFingers);
}

std::vector<Finger>::iterator Input::Find(int id) {
    return std::find_if(fingers.begin(), fingers.end(),
                        [id](const Finger& finger) { return finger.id == id; });
}

}  // namespace dustup
