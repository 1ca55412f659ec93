/*
 * Mirrors the platform's local video service every frame, and passes a click on close back to it.
 */
#include "game/menus/videos/video_card.h"

#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dustup {

void VideoCard::CloseClicked() { Platform::Get().videos.CloseCard(); }

void VideoCard::Update() {
    const LocalRewardedVideos& videos = Platform::Get().videos;
    card->SetActive(videos.IsCardOpen());
    if (!videos.IsCardOpen()) return;

    // Rounded up, so 0.2 s left still reads 1.
    secondsText->SetNumber(std::lround(std::ceil(videos.SecondsLeft())));
    timeBar->fillAmount = videos.SecondsLeft() / LocalRewardedVideos::kDuration;
}

}  // namespace dustup
