#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

/// Five stars, any of which leads to the game's store page. Coming back to the game counts as having rated.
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
};

}  // namespace dustup
