#pragma once

#include "engine/base/subsystem.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/platform_options.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/analytics.h"
#include "engine/platform/services/haptics.h"
#include "engine/platform/services/notifications.h"
#include "engine/platform/services/rewarded_videos.h"
#include "engine/platform/services/store_review.h"
#include "engine/platform/wall_clock.h"

namespace dustup {

/// Everything through which the game meets the world outside. The game reaches each member through its own
/// `Get()`; this is where the local services are chosen.
class Platform : public Subsystem<Platform> {
public:
    explicit Platform(const PlatformOptions& options);

    Screen screen;
    Input input;
    Application application;
    WallClock clock;
    Prefs prefs;
    Haptics haptics;
    LocalRewardedVideos videos;
    LocalAnalytics analytics;
    LocalNotificationCenter notifications;
    LocalStoreReview review;

    /// Moves the clock on and delivers the services' callbacks. Returns how much of `realSeconds` passes for
    /// the game: none while a video covers it.
    float BeginFrame(float realSeconds);
    void EndFrame() { prefs.Commit(); }
};

}  // namespace dustup
