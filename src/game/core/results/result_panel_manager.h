#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class BalanceCounter;
class Button;
class Image;
class Text;

/// The plain result of a round: its coins and the keys held. The coins fly away, and the player moves on.
/// Its object carries a `UICollectionVFX`.
class ResultPanelManager : public Component {
public:
    Ref<Text> currentCoinsText;
    Ref<BalanceCounter> totalCoinText;
    Ref<GameObject> threeKeysBox;  ///< It and each of the keys carry a `KeyVfx` that is switched off.
    RefList<Image> keys;
    SpritePtr goldenKey;
    Ref<Button> nextButton;
    Ref<GameObject> tripleXButton;

    bool isRewardedAdWatched = false;

    void OnStart() override;

    void NextButtonClicked() { CollectAndLeave(false); }
    void HomeButtonClicked() { CollectAndLeave(true); }
    void WatchTripeXRewardedVideo();

    void StartReducingNumber() { StartRoutine(Reduce()); }
    void LeaveResults();

private:
    void CollectAndLeave(bool home);
    Routine Reduce();
};

}  // namespace dustup
