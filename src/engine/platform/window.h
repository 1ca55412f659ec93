#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/platform/pixel_size.h"

namespace dustup {

class Platform;

struct WindowOptions {
    std::string title{};
    std::optional<PixelSize> size{};  ///< None: the default size, or as much of it as fits the display.
    bool offscreen = false;           ///< A context with nothing to see, for which no display is needed.
};

/// The game's window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window final : public Device {
public:
    /// Throws `std::runtime_error`, with a line for the player, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Hands the game what has happened since the last call: touches (the mouse is a finger), keys, the
    /// size, pause and quit. Also takes up the game's wishes for vertical sync and the keyboard.
    void PumpEvents(Platform& platform);
    /// Shows what has been drawn to the default framebuffer.
    void Present();

    void OpenUrl(const std::string& url) override;
    /// Neither a desktop nor a browser has the game from a store.
    bool HasStore() const override { return false; }
    void Rumble(float strength, float seconds) override;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/// Makes sure of a graphics context that needs no display. It lasts as long as the program.
void UseOffscreenContext();

/// The folder where this user's files of the game belong, made if need be. Empty when there is none.
std::filesystem::path PreferenceFolder(const std::string& gameName);

}  // namespace dustup
