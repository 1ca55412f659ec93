#pragma once

#include "engine/graphics/sprite.h"
#include "game/core/singleton.h"

namespace dustup {

class Button;
class Image;
class KeyCollection;
class ParticleEffect;
class UICollectionVFX;

/// The interface of a round: switches the HUD and the joystick on, and keeps the books when the round is
/// decided.
class UIManager : public QuarnUtility::Singleton<UIManager> {
public:
    Ref<GameObject> HUD;
    Ref<GameObject> JoystickPanel;  ///< The joystick's parent; found at creation.
    Ref<GameObject> TutorialCanvas;
    Ref<GameObject> revivePanel;
    Ref<KeyCollection> keyCollection;

    /// The slots of the lucky keys. Each, and the box around them, has a `KeyVfx` that is switched off.
    RefList<Image> keys;
    SpritePtr goldenKey;
    SpritePtr emptyKey;
    Ref<GameObject> threeKeysBox;

    // A map may go without these.
    Ref<UICollectionVFX> uiCollectionVFX;
    Ref<Button> nxtLevelBtn;
    Prefab confettiVfx;
    Ref<ParticleEffect> inGameConffeti;  ///< Made from `confettiVfx`, in front of the camera.

    void OnCreate() override;
    void OnStart() override;

    void OnLevelStart();
    void OnPlayerWin() { StartRoutine(WinDelay()); }
    void OnPlayerLose() { StartRoutine(LoseDelay()); }

    void ActiveRevivePanel() { revivePanel->SetActive(true); }
    void ActiveHUD() { HUD->SetActive(true); }
    void UpdateEarnedKeysUI();

    void RetryLevelButton();
    void WatchTripeXRewardedVideo();
    void PlayCoinCollectionVfx();

private:
    void FixNotchWithDelay();
    Routine WinDelay();
    Routine LoseDelay();
    /// Counts the round, scores it and moves the cycle of maps on, in the frame in which the round pays its
    /// coins and key: so a game killed at its end keeps all of them or none, and never plays and pays the
    /// same map again.
    static void RecordRound(bool won);
};

}  // namespace dustup
