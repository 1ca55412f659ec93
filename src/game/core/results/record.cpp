/*
 * Writes a leaderboard row. Change the place through `SetRank`, which keeps the `rank` number and
 * its label in step.
 */
#include "game/core/results/record.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dustup {

void Record::SetRecodInfo(int score, int place, std::string_view name, SpritePtr flag) {
    scoreText->SetNumber(score);
    SetRank(place);
    fakeNameText->SetText(name);
    if (flag) flagImage->sprite = std::move(flag);
}

void Record::SetRank(int place) {
    rank = place;
    rankText->SetText(fmt::format("# {}", rank));
}

}  // namespace dustup
