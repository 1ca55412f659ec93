/*
 * Connects the game with the page around its canvas. The constructor makes the WebGL context
 * current; after that, PumpEvents copies the page's measurements into the screen, then fetches
 * waiting events one by one and passes them to the input or the application. Present, OpenUrl and
 * Rumble go the other way and hand requests to the page.
 */
#include "engine/platform/window.h"

#include <stdexcept>

#include <emscripten/html5.h>

#include "engine/platform/browser/page.h"
#include "engine/platform/platform.h"

namespace dustup {
namespace {

using emscripten::val;

void TakeScreen(const val& page, Screen& screen) {
    const val size = page.call<val>("measure");
    screen.Resize(size["width"].as<int>(), size["height"].as<int>());
    screen.pixelsPerPoint = size["density"].as<float>();
    screen.safeInsets = {.left = size["left"].as<float>(),
                         .right = size["right"].as<float>(),
                         .top = size["top"].as<float>(),
                         .bottom = size["bottom"].as<float>()};
}

void HandleFinger(std::string_view type, const val& event, Platform& platform) {
    const int id = event["id"].as<int>();
    // The page gives positions as fractions of its size from the top left corner, and the screen
    // converts them.
    const Vec2 position =
        platform.screen.FromTopLeftFraction({event["x"].as<float>(), event["y"].as<float>()});
    if (type == "press") platform.input.PressFinger(position, id);
    if (type == "move") platform.input.MoveFinger(position, id);
    if (type == "lift") platform.input.LiftFinger(id);
}

/// Returns false after a key or text. A frame takes only one of those, so that their order is kept.
bool Handle(const val& event, Platform& platform) {
    const std::string type = event["type"].as<std::string>();
    if (type == "press" || type == "move" || type == "lift") {
        HandleFinger(type, event, platform);
    } else if (type == "cancel") {
        platform.input.CancelFingers();
    } else if (type == "pause" || type == "resume") {
        platform.application.SetPaused(type == "pause");
    } else {
        // A type that matches none of these does nothing, yet still ends the events of this frame.
        if (type == "text") platform.input.TypeText(event["text"].as<std::string>());
        if (type == "backspace") platform.input.PressKey(Key::Backspace);
        if (type == "enter") platform.input.PressKey(Key::Enter);
        if (type == "back") platform.input.PressKey(Key::Back);
        return false;
    }
    return true;
}

}  // namespace

struct Window::Native {
    val page = Page();
};

Window::Window(const WindowOptions&) : native(std::make_unique<Native>()) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // The canvas has no depth buffer, so depth testing works only in a framebuffer that brings its
    // own.
    attributes.alpha = attributes.depth = attributes.antialias = false;

    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#game", &attributes);
    // A handle of zero or below means that no context was made.
    if (context <= 0) throw std::runtime_error("There is no WebGL 2 to draw with");
    emscripten_webgl_make_context_current(context);
}

Window::~Window() = default;

void Window::PumpEvents(Platform& platform) {
    // The screen must be up to date before the events, because finger positions are converted with
    // it.
    TakeScreen(native->page, platform.screen);
    while (true) {
        // Events left over wait in the page for the next frame. Of a move, a text and an enter,
        // the move and the text are taken now and the enter in the next frame.
        const val event = native->page.call<val>("nextEvent");
        if (event.isUndefined() || !Handle(event, platform)) break;
    }
}

/// The browser shows the canvas by itself. A phone opens its keyboard only while a touch is being handled, so
/// the wish for it is passed on in the frame that made it.
void Window::Present() { native->page.call<void>("showKeyboard", Input::Get().wantsText); }

void Window::OpenUrl(const std::string& url) { native->page.call<void>("openUrl", url); }

void Window::Rumble(float strength, float seconds) { native->page.call<void>("vibrate", strength, seconds); }

// The browser has no folder to look up, so the game's name stands in for one. The save file made
// from a path uses it only as a name for its entry.
std::filesystem::path PreferenceFolder(const std::string& gameName) { return gameName; }

}  // namespace dustup
