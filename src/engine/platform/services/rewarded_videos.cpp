/*
 * Plays a pretend video as a small state machine. `Show` and `CloseCard` only change the state;
 * `Update` acts on it in a later call and raises the events. A video that opens ends in `Closed`,
 * with `Rewarded` before it if it ran out.
 */
#include "engine/platform/services/rewarded_videos.h"

#include "engine/base/log.h"

namespace dustup {
namespace {

/// How much of the video is left when `VideoOutcome::Close` cuts it short.
constexpr float kSecondsLeftAtEarlyClose = 2;

}  // namespace

void LocalRewardedVideos::Initialize(std::string_view /*applicationKey*/, std::string_view adUnit) {
    LogInfo("Videos: playing '{}' locally", adUnit);
}

void LocalRewardedVideos::Show() {
    // A second call while a video is requested or playing does nothing.
    if (state == State::Idle) state = State::Requested;
}

void LocalRewardedVideos::CloseCard() {
    if (state == State::Playing) state = State::Dismissed;
}

void LocalRewardedVideos::Update(float realSeconds) {
    if (paused) return;
    switch (state) {
        case State::Idle: return;
        case State::Requested: return Open();
        case State::Playing: return Play(realSeconds);
        case State::Dismissed: return Finish(false);
    }
}

void LocalRewardedVideos::Open() {
    if (outcome == VideoOutcome::Fail || outcome == VideoOutcome::None) {
        state = State::Idle;
        ShowFailed.Raise();
        return;
    }
    state = State::Playing;
    secondsLeft = kDuration;
    Opened.Raise();
}

void LocalRewardedVideos::Play(float realSeconds) {
    secondsLeft -= realSeconds;
    // Of 3 seconds, 2 are left after the first, so the card closes about one second in. The next
    // `Update` then finishes without a reward.
    if (outcome == VideoOutcome::Close && secondsLeft <= kSecondsLeftAtEarlyClose) {
        CloseCard();
    } else if (secondsLeft <= 0) {
        Finish(true);
    }
}

void LocalRewardedVideos::Finish(bool rewarded) {
    // Idle again before the events, so a listener may call `Show` from inside one.
    state = State::Idle;
    secondsLeft = 0;
    if (rewarded) Rewarded.Raise();
    Closed.Raise();
}

}  // namespace dustup
