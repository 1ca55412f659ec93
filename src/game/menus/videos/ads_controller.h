#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/platform/wall_clock.h"
#include "game/core/persistent_manager.h"

namespace dustup {

class LeaderBoard;
class MissionUI;

/// What a screen does around one kind of video. Each step is optional.
struct VideoOffer {
    std::function<void()> wait;         ///< The video is about to start.
    std::function<void()> restore;      ///< It is over, however it ended. Runs before the next two.
    std::function<void()> reward;       ///< It was watched to its end.
    std::function<void()> unpaid;       ///< It failed, or was closed early.
    std::function<void()> unavailable;  ///< There was none to show. The toast follows.
};

/// Every bonus that a video buys goes through here. One request is open at a time, and it pays at most once.
class AdsController : public PersistentManager<AdsController> {
public:
    enum class RewardedType {
        GiftBox,
        Plus500,
        Plus100Goin,
        TripleX,
        TripleScore,
        CoinMultiplier,
        HitPowerMultiplier,
        WeaponClaim,
        SkinClaim,
        Revive,
        GoldenBox,
        MissionReRoll,
        Hero,
        TestRevive,  ///< For developers: pays `Revive` at once, with no video.
    };

    std::string applicationKey;

    /// Names the screen that serves a type from now on. Once `screen` is gone, none of the steps is called.
    void Offer(RewardedType type, Component& screen, VideoOffer offer);

    /// Does nothing while another request is open.
    void ShowRewardedVideo(RewardedType type);
    /// By the numbers 1 to 13 that buttons use. Any other asks for the last type again.
    void ShowRewardedVideo(int rewardedTypeIndex);

    /// For the video that swaps this row's mission.
    void ShowRewardedVideoToReRoll(MissionUI& missionUI);

    /// From the request until the video is paid, closed or has failed.
    bool IsShowingVideo() const { return request.has_value(); }

    void GrantReward();
    /// Ends the open request unpaid.
    void HandleError();

    // The triple score. It runs two timers, and is in ads_controller_triple_score.cpp.
    void OfferTripleScore(LeaderBoard& board);
    /// Both pass on to that board, if it is still there.
    void DisableNextThanksButtons() const;
    void DisableInteractionOfButtons() const;

    void OnStart() override;

private:
    struct Served {
        Ref<Component> screen;
        VideoOffer offer;

        void Run(std::function<void()> VideoOffer::*step) const;
    };

    Routine TripleScoreTimeOut();
    Routine RegenerateRecords();

    RewardedType rewardedType = RewardedType::GiftBox;
    std::map<RewardedType, Served> offers;
    std::optional<Served> request;

    Ref<LeaderBoard> leaderBoard;
    Ref<RunningRoutine> tripleScoreTimeOut;
    WallTime tripleScoreRequestTime;
};

using RewardedType = AdsController::RewardedType;

}  // namespace dustup
