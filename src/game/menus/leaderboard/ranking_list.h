#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Record;
class ScrollView;

/// What the two leaderboards share: a list of rows, made up on the spot around the player's own.
class RankingList : public Component {
public:
    Ref<ScrollView> scrollRect;  ///< Its content is a column.
    Prefab fakeRow;              ///< Both have a `Record` on their top object.
    Prefab playerRow;

    void OnCreate() override;

protected:
    struct Standing {
        int topPlace;  ///< Of the highest rival.
        int place;
        int score;
        int realRank;
        int realRankBelow;  ///< Of the first of the three rivals below the player.
    };

    /// Replaces all rows, and scrolls the player to the middle.
    void MakeRows(const Standing& standing);

    GameObject& Content() const;
    void AllowScrolling(bool allowed);

    Ref<Record> playerInfo;
    RefList<Record> rivalsAbove;  ///< From the top down.

private:
    Record& AddRival(int place, int realRank);
    SpritePtr PlayersFlag() const;
    void CenterOnPlayer();

    std::vector<SpritePtr> flags;
};

}  // namespace dustup
