/*
 * Rebuilds the leaderboard's rows around the player's own and scrolls that row to the middle. Each
 * rival's score is looked up by its rank from the bottom, while its name and flag are random.
 * Building the rows also sets the player's record and the list of rivals above, which the steps of
 * the climb depend on.
 */
#include "game/menus/leaderboard/ranking_list.h"

#include "engine/platform/prefs.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/results/record.h"
#include "game/core/save/save_data.h"
#include "game/menus/home/flag_panel.h"
#include "game/menus/leaderboard/name_generator.h"
#include "game/menus/leaderboard/score_data.h"

namespace dustup {
namespace {

constexpr int kRivalsBelow = 3;

}  // namespace

void RankingList::OnCreate() { flags = Resources::Get().LoadAll<const Sprite>(FlagPanel::kFlagFolder); }

void RankingList::MakeRows(const Standing& standing) {
    for (GameObject* row : Content().Children()) {
        row->SetActive(false);
        row->Destroy();
    }

    rivalsAbove.clear();
    // Place and rank run in opposite directions, and their sum stays constant. For place 50 with
    // rank 700 and a top place of 48, the rivals get ranks 702 and 701, so scores never rise on
    // the way down.
    for (int place = std::max(standing.topPlace, 1); place < standing.place; ++place) {
        rivalsAbove.push_back(AddRival(place, standing.realRank + standing.place - place));
    }
    playerInfo = Content().SpawnChild(playerRow).Require<Record>();
    playerInfo->SetRecodInfo(standing.score, standing.place, FlagPanel::StoredName(), PlayersFlag());
    // These rivals are not remembered, because a climb only moves the ones above.
    for (int i = 0; i < kRivalsBelow; ++i) AddRival(standing.place + 1 + i, standing.realRankBelow - i);

    CenterOnPlayer();
}

Record& RankingList::AddRival(int place, int realRank) {
    auto& row = Content().SpawnChild(fakeRow).Require<Record>();
    const SpritePtr flag = flags.empty() ? nullptr : EffectRandom().Pick(flags);
    row.SetRecodInfo(ScoreData::ScoreAt(realRank), place, NameGenerator().GetName(), flag);
    return row;
}

SpritePtr RankingList::PlayersFlag() const {
    const std::optional<std::string> name = Prefs::Get().FindString(FlagPanel::FLAG_NAME);
    if (!name || flags.empty()) return nullptr;
    for (const SpritePtr& flag : flags) {
        if (flag->name == *name) return flag;
    }
    // A stored name that matches no flag falls back to the last one. Without a stored name there
    // is no flag at all.
    return flags.back();
}

void RankingList::CenterOnPlayer() {
    // The rows are new, so their positions and the content's height must be worked out before they
    // are read below.
    Ui::LayOut(Owner());
    const float window = scrollRect->Area().Height();
    const float range = scrollRect->content->Size().y - window;
    const float depth = -playerInfo->Owner().LocalPosition().y;
    // The value is 1 at the top and 0 at the bottom. With a window of 600, content of 1600 and the
    // player 800 down, it is 1 - 500 / 1000 = 0.5. Content that fits the window stays at the top.
    scrollRect->SetValue(range > 0 ? 1 - (depth - window / 2) / range : 1);
}

void RankingList::ShowKeys() {
    totalKeyText->SetText(
        fmt::format("{} / {}", SaveData::Instance().GetKeysCount(), SaveData::kKeysForGift));
}

GameObject& RankingList::Content() const { return scrollRect->content->Owner(); }

void RankingList::AllowScrolling(bool allowed) { scrollRect->interactable = scrollRect->showBar = allowed; }

}  // namespace dustup
