#pragma once

#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Image;
class Text;

/// One row of a leaderboard.
class Record : public Component {
public:
    Ref<Text> scoreText;
    Ref<Text> rankText;
    Ref<Text> fakeNameText;
    Ref<Image> flagImage;

    int rank = 0;

    /// Without a flag the row keeps the picture that it has.
    void SetRecodInfo(int score, int place, std::string_view name, SpritePtr flag);
    void SetRank(int place);
    /// The row has been overtaken.
    void ChangeRank() { SetRank(rank + 1); }

    Text& GetRankText() const { return *rankText; }
    Text& GetScoreText() const { return *scoreText; }
};

}  // namespace dustup
