#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/subsystem.h"

namespace dustup {

/// Videos that the player watches for a bonus. The events are raised at the start of a frame, never from
/// inside a call.
class RewardedVideos : public Subsystem<RewardedVideos> {
public:
    virtual ~RewardedVideos() = default;

    Event<> Opened;
    Event<> Rewarded;  ///< The video was watched to its end. `Closed` follows.
    Event<> Closed;
    Event<> ShowFailed;

    virtual void TrackNetworkState(bool track) = 0;
    virtual void Initialize(std::string_view applicationKey, std::string_view adUnit) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show() = 0;
};

/// How the local videos turn out, so that every path of the game can be played.
enum class VideoOutcome {
    Reward,  ///< It runs to its end unless the player closes it.
    Close,   ///< It is closed early.
    Fail,    ///< It is offered, but cannot be shown.
    None,    ///< None is available.
};

/// Videos without a network: a full-screen card that counts down. The game's time stands still behind it.
class LocalRewardedVideos final : public RewardedVideos {
public:
    static constexpr float kDuration = 3;

    VideoOutcome outcome = VideoOutcome::Reward;

    void TrackNetworkState(bool) override {}
    void Initialize(std::string_view applicationKey, std::string_view adUnit) override;
    void SetApplicationPaused(bool value) override { paused = value; }
    bool IsAvailable() const override { return outcome != VideoOutcome::None; }
    void Show() override;

    /// What the card shows, and what its close button does.
    bool IsCardOpen() const { return state == State::Playing; }
    float SecondsLeft() const { return secondsLeft; }
    void CloseCard();

    void Update(float realSeconds);

private:
    enum class State { Idle, Requested, Playing, Dismissed };

    void Open();
    void Play(float realSeconds);
    void Finish(bool rewarded);

    State state = State::Idle;
    float secondsLeft = 0;
    bool paused = false;
};

}  // namespace dustup
