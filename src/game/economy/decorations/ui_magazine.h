#pragma once

#include "game/core/singleton.h"

namespace dustup {

class Button;
class GoinCollectionVfx;

/// The decoration store's way back, and its video for goin.
class UIMagazine : public QuarnUtility::Singleton<UIMagazine> {
public:
    static constexpr int kVideoGoin = 100;

    Ref<GameObject> goinButton;
    Ref<Button> backBtn;
    Ref<GoinCollectionVfx> goinVfx;

    void Watch100PlusGoinRewardedVideo();
    void ActiveButtonContent();
    void DisactiveButtonContent();

    void OnStart() override;

private:
    /// Stores the video's goin at once, and flies it to the counter, which counts up as it arrives.
    void GrantVideoGoin();
};

}  // namespace dustup
