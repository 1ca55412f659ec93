#pragma once

#include <span>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Button;
class Record;
class ScrollView;
class Text;

/// What the two leaderboards share: a list of rows, made up on the spot around the player's own, and
/// the way in which that one climbs past the others.
class RankingList : public Component {
public:
    Ref<ScrollView> scrollRect;  ///< Its content is a column.
    Prefab fakeRow;              ///< Both have a `Record` on their top object.
    Prefab playerRow;
    Ref<GameObject> maskParent;  ///< Holds the player's row while the list moves under it.
    Ease scrollEase = Ease::InOutCubic;
    Ease scaleEase = Ease::OutBack;

    Ref<Text> totalKeyText;
    Ref<Button> nextButton;

    void OnCreate() override;

protected:
    static constexpr float kBeat = 0.5f;  ///< The seconds of the lift, the rivals' slide and the landing.

    struct Standing {
        int topPlace;  ///< Of the highest rival.
        int place;
        int score;
        int realRank;
        int realRankBelow;  ///< Of the first of the three rivals below the player.
    };

    /// Replaces all rows, and scrolls the player to the middle.
    void MakeRows(const Standing& standing);

    void AllowScrolling(bool allowed);
    /// Shows the keys that the player holds. The coins show themselves.
    void ShowKeys();

    // The steps of a climb past the nearest `places` rivals, in order. They are in ranking_list_climb.cpp.
    Routine LiftPlayerRow(int places, float scale);
    /// Runs the player's place and score to these.
    void CountTo(int place, int score, float seconds);
    Routine PassRivals(int places, float seconds);
    Routine SettlePlayerRow(int places);

    /// From one row to the next, in canvas units.
    float RowPitch() const;

    Ref<Record> playerInfo;
    RefList<Record> rivalsAbove;  ///< From the top down.

private:
    GameObject& Content() const;
    std::span<const Ref<Record>> NearestRivals(int count) const { return std::span(rivalsAbove).last(count); }
    Record& AddRival(int place, int realRank);
    SpritePtr PlayersFlag() const;
    void CenterOnPlayer();

    std::vector<SpritePtr> flags;
};

}  // namespace dustup
