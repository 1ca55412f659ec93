/*
 * Runs the SDL side of the game: opens a window with an OpenGL ES 3 context, turns SDL's events
 * into calls on the input and the application, and shows finished frames. `Native` owns the SDL
 * objects and ties their lifetimes together. Each `PumpEvents` applies the wishes for vsync and
 * text input, refreshes the screen size, then drains the event queue through `Handle`. Touches,
 * keys and text are only queued there and reach the game at the next `Input::Dispatch`, whereas
 * pausing and quitting go straight to the application.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/platform.h"

namespace dustup {
namespace {

/// Leaves room for the title bar.
constexpr float kUsableDisplayShare = 0.94f;
// In window points rather than pixels, and upright at 9:16.
constexpr PixelSize kSmallestWindow{135, 240};
/// A touch screen numbers its fingers from 0 up.
constexpr int kMouseFinger = -1;

// The deleter is a plain function pointer, so even an empty handle must be given one; it is not
// called on null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Call it straight after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
std::string VisibleDrivers() {
    // Drivers stay in the order SDL lists them, each followed by a comma: x11 plus a wayland that
    // has no runtime directory gives "x11,".
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
        if (driver == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;  // It would only complain.
        drivers += fmt::format("{},", driver);
    }
    return drivers;
}

/// Keeps SDL's video running for as long as it lives.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Without these two, one touch could come in twice, as its own finger and as
        // `kMouseFinger`, and a click likewise.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window into focus also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        // With "0", SDL turns an interrupt or terminate signal into SDL_QUIT, which `Handle`
        // passes on as `Quit`. Offscreen, SDL leaves those signals alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The player's own SDL_VIDEODRIVER counts for more than an ordinary hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : VisibleDrivers().c_str(),
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    // Shuts down all of SDL, haptics included, so whatever was made with SDL must be gone by now.
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

// Shrinks the default size to the first display, keeping its shape and never enlarging it. If the
// default were 1880 high and the usable area 1000, room.y would be 1000 * 0.94 / 1880 = 0.5, and
// given enough width both sides would be halved. If the display cannot be measured, the default
// stands.
PixelSize DefaultSizeThatFits() {
    const PixelSize size;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vec2 room = Vec2(usable.w, usable.h) * kUsableDisplayShare / Vec2(size.width, size.height);
    const Vec2 fitted = Vec2(size.width, size.height) * std::min({1.0f, room.x, room.y});
    return {static_cast<int>(fitted.x), static_cast<int>(fitted.y)};
}

Owned<SDL_Window> OpenWindow(const WindowOptions& options) {
    constexpr int kGlMajorVersion = 3;
    constexpr int kChannelBits = 8;
    // The attributes must be set before the window is made, since SDL picks its pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }

    const PixelSize size = options.size ? *options.size : DefaultSizeThatFits();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Owned<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
                             SDL_DestroyWindow);
    if (!window) Fail("There is no OpenGL ES 3 to draw with");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
    return window;
}

Owned<void> CreateContext(SDL_Window& window) {
    Owned<void> context(SDL_GL_CreateContext(&window), SDL_GL_DeleteContext);
    if (!context) Fail("There is no OpenGL ES 3 to draw with");
    return context;
}

Owned<SDL_Haptic> OpenRumbleMotor() {
    // A missing motor is no error: the handle stays null, and `Rumble` checks for that.
    Owned<SDL_Haptic> motor(nullptr, SDL_HapticClose);
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor.reset(SDL_HapticOpen(0));
    if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
    return motor;
}

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_a: return Key::A;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event, Input& input) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    // A held key sends repeats. Only Backspace heeds them, so it goes on deleting while the other
    // keys act once per press.
    if (key && (event.repeat == 0 || key == Key::Backspace)) input.PressKey(*key);
}

void HandleTouch(const SDL_TouchFingerEvent& event, Platform& platform) {
    const int id = static_cast<int>(event.fingerId);
    // SDL gives touches as fractions of the window already, so unlike the mouse they need no
    // window size.
    const Vec2 position = platform.screen.FromTopLeftFraction({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) platform.input.PressFinger(position, id);
    if (event.type == SDL_FINGERMOTION) platform.input.MoveFinger(position, id);
    if (event.type == SDL_FINGERUP) platform.input.LiftFinger(id);
}

void HandleMouse(const SDL_Event& event, Vec2 windowSize, Platform& platform) {
    const auto toScreen = [&](int x, int y) {
        return platform.screen.FromTopLeftFraction(Vec2(x, y) / windowSize);
    };
    // Motion is sorted out first because `event.button` holds nothing meaningful for it. It is
    // passed on even with no button held; `Input::Move` drops it while the mouse finger is not
    // down.
    if (event.type == SDL_MOUSEMOTION) {
        platform.input.MoveFinger(toScreen(event.motion.x, event.motion.y), kMouseFinger);
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        platform.input.PressFinger(toScreen(event.button.x, event.button.y), kMouseFinger);
    } else {
        platform.input.LiftFinger(kMouseFinger);
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event, Application& application) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) application.SetPaused(true);
    // A minimized window can come back maximized, so either event resumes the game.
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        application.SetPaused(false);
    }
}

void Handle(const SDL_Event& event, Vec2 windowSize, Platform& platform) {
    switch (event.type) {
        case SDL_QUIT: return platform.application.Quit();
        case SDL_APP_WILLENTERBACKGROUND: return platform.application.SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return platform.application.SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window, platform.application);
        case SDL_KEYDOWN: return HandleKey(event.key, platform.input);
        case SDL_TEXTINPUT: return platform.input.TypeText(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleTouch(event.tfinger, platform);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event, windowSize, platform);
        default: return;
    }
}

void ShowKeyboard(bool show) {
    // Runs every frame, so it calls SDL only when the wish has changed.
    if (show == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (show) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

// The order of the members matters. Each needs the ones above it, and they are destroyed from the
// bottom up: motor, context and window go before `video` quits SDL. If a later step throws, the
// earlier ones are released the same way.
struct Window::Native {
    explicit Native(const WindowOptions& options)
        : video(options.offscreen), window(OpenWindow(options)), context(CreateContext(*window)) {
        if (!options.offscreen) motor = OpenRumbleMotor();
    }

    VideoSystem video;
    Owned<SDL_Window> window;
    Owned<void> context;
    Owned<SDL_Haptic> motor{nullptr, SDL_HapticClose};
    // Empty until the first `PumpEvents`, so the first comparison differs and the swap interval is
    // set whatever the wish.
    std::optional<bool> vsync;
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>(options)) {}

Window::~Window() = default;

void Window::PumpEvents(Platform& platform) {
    if (native->vsync != platform.application.vsync) {
        native->vsync = platform.application.vsync;
        SDL_GL_SetSwapInterval(platform.application.vsync ? 1 : 0);
    }
    ShowKeyboard(platform.input.wantsText);

    // Pumping before the sizes are read lets them reflect a resize that has just come in.
    SDL_PumpEvents();
    // On a dense display the mouse moves in points, each of several pixels.
    PixelSize pixels;
    PixelSize points;
    SDL_GL_GetDrawableSize(native->window.get(), &pixels.width, &pixels.height);
    SDL_GetWindowSize(native->window.get(), &points.width, &points.height);
    // Must come before the event loop, which turns touches and clicks into positions through
    // `screen`.
    platform.screen.Resize(pixels.width, pixels.height);
    // 1600 pixels across 800 points give 2. With no width, the last ratio is kept.
    if (points.width > 0) platform.screen.pixelsPerPoint = static_cast<float>(pixels.width) / points.width;

    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Handle(event, Vec2(points.width, points.height), platform);
}

void Window::Present() { SDL_GL_SwapWindow(native->window.get()); }

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

void Window::Rumble(float strength, float seconds) {
    constexpr float kMillisecondsPerSecond = 1000;
    if (!native->motor) return;
    SDL_HapticRumblePlay(native->motor.get(), strength,
                         static_cast<Uint32>(seconds * kMillisecondsPerSecond));
}

// The window is made on the first call and lasts until the program exits; later calls do nothing.
// If making it throws, the next call tries again.
void UseOffscreenContext() { static const Window window({.offscreen = true}); }

std::filesystem::path PreferenceFolder(const std::string& gameName) {
    // SDL allocates the string, so SDL must free it. The returned path is built before that
    // happens, and is empty on failure.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", gameName.c_str()), SDL_free);
    return folder ? folder.get() : "";
}

}  // namespace dustup
