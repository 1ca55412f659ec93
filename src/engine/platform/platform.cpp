#include "engine/platform/platform.h"

#include <malloc.h>

namespace dustup {
namespace {

/// Each scene is built in what the last one freed. Left alone, glibc hands some megabytes back to the system
/// after one load and faults them in again during the next.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMostSpareBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kMostSpareBytes);
    mallopt(M_MMAP_THRESHOLD, kMostSpareBytes);
#endif
}

}  // namespace

Platform::Platform(const PlatformOptions& options)
    : application(options.device),
      clock(options.startTime),
      prefs(options.savePath),
      haptics(options.device) {
    KeepFreedMemory();
}

float Platform::BeginFrame(float realSeconds) {
    clock.Advance(std::chrono::duration<double>(realSeconds));
    if (application.IsPaused()) return 0;
    videos.Update(realSeconds);
    review.Update();
    return videos.IsCardOpen() ? 0 : realSeconds;
}

}  // namespace dustup
