#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Image;
class Text;

/// The offer of a revive for a video, with a countdown in real time. Its object is shown to open it.
class RevivePanel : public Component {
public:
    static constexpr float kCountdown = 3;

    Ref<GameObject> adButton;
    Ref<GameObject> noThanksButton;
    Ref<GameObject> testReviveButton;
    Ref<GameObject> hud;
    Ref<Text> timerText;
    Ref<Image> timeBar;
    Ref<Image> effectBar;
    Ref<GameObject> uiStartMenu;  ///< The home panel, whose last two parts the offer hides.

    void OnCreate() override;
    void OnStart() override;

    void ReviveButtonClicked();
    void TestReviveButtonClicked();
    void NoThanksButtonClicked();
    void RevivePlayer();

    /// Goes on from the time that is left, after a pause to read.
    void StartReviveTimer();

    void DisactiveButtonContent();
    void ActiveButtonContent();

private:
    bool IsUndecided() const;
    void StopCountdown();
    Routine ReviveTimer();
    Routine NoThanksButtonDelay();

    Ref<RunningRoutine> countdown;
    float time = kCountdown;
    bool declined = false;
};

}  // namespace dustup
