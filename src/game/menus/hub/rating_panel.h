#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class CanvasGroup;

/// Five stars, any of which leads to the game's store page, where there is one: coming back to the game then
/// counts as having rated. Without a store a star is thanks enough, and the panel closes as rated; until it
/// does it takes no other tap, so that "Later" cannot undo the rating.
class RatingPanel : public Component {
public:
    Ref<GameObject> starsPanel;  ///< Each child has an `Image`.
    SpritePtr goldenStar;
    SpritePtr defaultSprite;
    Ref<GameObject> character;

    void OnCreate() override;

    /// The stars are numbered from 1.
    void StarButtonClicked(int siblingIndex);
    void RateButtonClicked();
    void ClosePanel(bool isRated);

private:
    void ThinOutlines();
    /// Long enough for the lit stars to be seen, in real time: the panel stops the game's.
    Routine CloseAfterThanks();

    Ref<RunningRoutine> closing;
    Ref<CanvasGroup> taps;
};

}  // namespace dustup
