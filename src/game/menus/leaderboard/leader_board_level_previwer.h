#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/economy/catalogue/lock_items.h"

namespace dustup {

class GrantManager;
class Image;
class ParticleEffect;
class Text;
class TextField;

/// The level card above the result board: what the round earned, the next map under its lock, and the rewards
/// of the next full bar.
class LeaderBoardLevelPreviwer : public Component {
public:
    Ref<Text> levelName;
    Ref<Text> earnedCoinText;
    Ref<Text> playerScoreText;

    Ref<Image> previewImage;
    Ref<Text> expectedScoreText;
    std::vector<SpritePtr> previews;  ///< By map stage, up to 10; then one more, for a finished game.
    std::vector<int> expectedScores;

    Ref<Image> lockImage;  ///< Its parent's image shades the preview.
    SpritePtr openenLockSprite;
    Ref<GameObject> canvas;  ///< The lock falls across this.
    Ease dropEase = Ease::InBack;
    Ref<ParticleEffect> unlockVfx;
    Ref<ParticleEffect> winVfx;

    /// The reward slots. Each icon's parent is the slot, and is hidden while there is nothing to show in it.
    RefList<Image> grantImages;
    RefList<Text> grantAmounts;
    Ref<GrantManager> grantManager;  ///< Its object carries the `GrantCollectionVFX`.

    Ref<TextField> fakeLevel;

    void OnCreate() override;
    void OnStart() override;

    void ShowLevel();
    void SetPlayerScore(int score);

    /// Both list the rewards of the next full bar, which is also what that bar will pay.
    void SetUnlockedItems();
    void StartUpdatingUnlockItemsCoroutine() { StartRoutine(UpdateUnlockItems()); }

    /// The bar is full: the lock falls, and the coins and goin fly to the header.
    void UnlockMap();

    void PlayWinConfetti();
    void PlayVfx();

    // For developers.
    void LevelUp();
    void TestLock();

private:
    void ShowPreview();
    void HideRewards();
    void ShowReward(int slot, const LockItems::Data& reward);
    Routine UpdateUnlockItems();
    void DropLock();
};

}  // namespace dustup
