/*
 * Opens OpenAL devices for the desktop, either on the speakers or as a loopback that renders on
 * request, and hands both to the shared Open. Pausing and rendering go through OpenAL Soft's
 * extensions.
 */
#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/detail/audio_device.h"
#include "engine/base/lists.h"

namespace dustup {
namespace {

/// With no sound card the system's libraries write a page of complaints, about what is no fault.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Keeps a second handle on stderr, since dup2 below closes the first and the stream has to be
    // put back afterwards.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers(int voiceCount) {
    // Pairs of name and value, ended by a 0.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(OpenDefaultDeviceQuietly(), attributes, voiceCount);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int voiceCount) {
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,            kSampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE, 0};
    // clang-format on
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, voiceCount);
}

void AudioDevice::SetPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

void AudioDevice::Render(std::span<Vec2> frames) {
    // Counted in frames, not floats: a Vec2 holds one stereo float frame, the format that
    // OpenLoopback asks for.
    alcRenderSamplesSOFT(device, frames.data(), Count(frames));
}

}  // namespace dustup
