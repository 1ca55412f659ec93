#pragma once

#include "engine/scene/component.h"

namespace dustup {

class GrantManager;
class Image;
class LeaderBoardLevelPreviwer;

/// The level card's bar. A win adds two points and a loss one; a full bar is a level, and pays its rewards.
/// Points beyond the end are dropped. It stands on the card's object, somewhere below the `LeaderBoard`.
class ProgressbarManager : public Component {
public:
    Ref<Image> progressBar;
    Ref<Image> progressBarHalfAlpha;  ///< Shows how far this round will take it.
    Ref<GameObject> lockImage;
    Ref<GrantManager> grantManager;

    void OnCreate() override { Initializing(); }

    /// Shows the bar as the save has it, and where the next fill will end.
    void Initializing();
    /// Fills the bar over `time` seconds, and then stores the points.
    void StartProcess(float time);
    /// From now on a fill completes the bar, whatever the points.
    void SetFreeLevel() { isFreeLevel = true; }

    /// For developers: that many levels at once.
    void FakeLevelUp(int fakeLevel);

    void SetNewUnlockItems();
    void FillProgressBar(float val);

private:
    LeaderBoardLevelPreviwer& Card() const;
    bool IsNothingLeftToUnlock() const;
    float PointsAfterRound() const;
    void FinishFill();
    void LevelUp();

    float progressBarValue = 0;  ///< The points from before this round.
    float valueToGo = 0;
    bool isFreeLevel = false;
};

}  // namespace dustup
