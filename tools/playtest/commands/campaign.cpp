/*
 * Plays rounds in one continuous game: buy upgrades, fight, walk the menus to the next round, then
 * print a JSON record. A round that times out throws, which ends the campaign with the earlier
 * records already written.
 */
#include "playtest/commands/campaign.h"

#include <fstream>

#include <unistd.h>

#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "playtest/fight.h"
#include "playtest/json.h"
#include "playtest/menu_walker.h"

namespace dustup {
namespace {

double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    // The first two fields count pages; 25600 resident pages of 4096 bytes make 100 MB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

void PlayCampaign(const PlaytestOptions& options, int rounds, std::ostream& out) {
    HeadlessGame game(options);
    MenuWalker walker(game.driver, options.engine.seed);

    for (int round = 1; round <= rounds; ++round) {
        walker.BuyUpgrades();
        // Read before the fight, since walking on may change the scene.
        const int map = ActiveScene().BuildIndex();
        const FightReport report = Fight(game.driver);
        if (report.result == FightResult::Timeout) {
            throw std::runtime_error(fmt::format("round {} on map {} was never decided", round, map));
        }
        // Comes before the record, so level, rank and coins include what the screens in between
        // changed.
        const std::vector<std::string> taps = walker.WalkToNextRound();

        JsonObject()
            .Add("round", round)
            .Add("map", map)
            .Add("result", NameOf(report.result))
            .Add("level", GameData::instance->GetPlayerLevel())
            .Add("rank", Prefs::Get().GetInt("PLAYER_RANK", GameData::kLastRank))
            .Add("coins", SaveData::Instance().GetCurrentScoredCoins())
            .Add("rss_mb", ResidentMegabytes())
            .Add("taps", taps)
            .Print(out);
    }
}

}  // namespace dustup
