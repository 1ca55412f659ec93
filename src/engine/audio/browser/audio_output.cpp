#include <emscripten.h>

#include "engine/audio/detail/audio_device.h"

namespace dustup {
namespace {

// clang-format off
/// A phone lets a page make sound only from the end of a touch. The page is lent the context, so that a game
/// that it has stopped makes no sound, and no touch wakes it then.
EM_JS(void, StartOnFirstTouch, (), {
    const context = AL.currentCtx.audioCtx;
    Module.page.speakers = context;
    addEventListener('touchend', () => Module.page.running && context.resume(), {capture: true});
});

EM_JS(void, SuspendContext, (bool suspended), {
    const context = AL.currentCtx.audioCtx;
    suspended ? context.suspend() : context.resume();
});
// clang-format on

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers(int voiceCount) {
    std::unique_ptr<AudioDevice> speakers = Open(alcOpenDevice(nullptr), nullptr, voiceCount);
    if (speakers) StartOnFirstTouch();
    return speakers;
}

void AudioDevice::SetPaused(bool paused) { SuspendContext(paused); }

// A browser has no loopback device.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int) { return nullptr; }
void AudioDevice::Render(std::span<Vec2>) {}

}  // namespace dustup
