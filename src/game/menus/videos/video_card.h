#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Image;
class Text;

/// The face of the local video service: shows `card` for as long as a video plays, and counts it down.
class VideoCard : public Component {
public:
    Ref<GameObject> card;
    Ref<Text> secondsText;
    Ref<Image> timeBar;

    void CloseClicked();
    void Update() override;
};

}  // namespace dustup
