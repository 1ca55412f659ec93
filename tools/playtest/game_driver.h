#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/engine.h"

namespace dustup {

/// Plays a running engine as a person would, a sixtieth of a second at a time: every touch goes through the
/// real hit-testing. Whatever cannot be done throws, with one line that says why.
class GameDriver {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit GameDriver(Engine& engine) : engine(engine) {}

    /// Starts the game and waits until its first screen can be used.
    void Boot();
    /// The one shortcut: goes to a scene from wherever the game is, behind the usual wipe.
    void GoToScene(int buildIndex);

    void Step();
    void Wait(double seconds);
    /// False if `done` still does not hold after `limitSeconds`.
    bool WaitUntil(const std::function<bool()>& done, double limitSeconds);

    bool CanTap(std::string_view buttonName) const;
    /// With a second finger, so that one which is steering can stay down.
    void Tap(std::string_view buttonName);
    /// In screen pixels.
    void TapAt(Vec2 point);

    /// Draws the screen as it is now. The first call opens a graphics context that needs no display.
    void Draw();
    void SavePicture(const std::filesystem::path& path);

    /// What the last frame took, without drawing.
    struct FrameCost {
        double cpuMilliseconds = 0;
        size_t allocations = 0;
    };

    /// Hears of every frame once it has run.
    std::function<void(const FrameCost&)> afterFrame;

private:
    void WaitForScene(const std::function<bool()>& arrived);

    Engine& engine;
};

}  // namespace dustup
