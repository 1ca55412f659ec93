#pragma once

#include "engine/engine.h"
#include "engine/platform/pixel_size.h"
#include "engine/platform/services/rewarded_videos.h"
#include "playtest/game_driver.h"

namespace dustup {

/// The options that every subcommand takes.
struct PlaytestOptions {
    EngineSettings engine;
    PixelSize size;
    VideoOutcome videos = VideoOutcome::Reward;
};

/// The whole game with no window, booted and waiting on its first screen.
class HeadlessGame {
public:
    explicit HeadlessGame(const PlaytestOptions& options);

    Engine engine;
    GameDriver driver{engine};
};

}  // namespace dustup
