#include "engine/platform/platform.h"

namespace dustup {

Platform::Platform(const PlatformOptions& options)
    : application(options.device),
      clock(options.startTime),
      prefs(options.savePath),
      haptics(options.device) {}

float Platform::BeginFrame(float realSeconds) {
    clock.Advance(std::chrono::duration<double>(realSeconds));
    if (application.IsPaused()) return 0;
    videos.Update(realSeconds);
    review.Update();
    return videos.IsCardOpen() ? 0 : realSeconds;
}

}  // namespace dustup
