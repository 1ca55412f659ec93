#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/subsystem.h"

namespace dustup {

class Device;

/// The running program as the operating system sees it.
class Application : public Subsystem<Application> {
public:
    static constexpr std::string_view kIdentifier = "games.dustup.brawler";

    explicit Application(Device* device) : device(device) {}

    /// Raised with true when the game is minimised or sent to the background, and with false when it comes
    /// back. A lost focus is no pause. No frames run in between.
    Event<bool> PauseChanged;
    /// Raised once, when the game or the player asks to quit. What is saved from here is kept.
    Event<> Quitting;

    int targetFrameRate = 60;  ///< Frames a second at most; 0 sets no limit.
    bool vsync = true;

    bool IsPaused() const { return paused; }
    void SetPaused(bool value);

    /// Ends the program after this frame.
    void Quit();
    bool IsQuitting() const { return quitting; }

    void OpenUrl(const std::string& url);
    /// Whether there is a store page where the player can rate the game. A headless game has none.
    bool HasStore() const;
    const std::string& LastOpenedUrl() const { return lastOpenedUrl; }

private:
    Device* device;
    std::string lastOpenedUrl;
    bool paused = false;
    bool quitting = false;
};

}  // namespace dustup
