/*
 * Boots a headless game, brings up the asked map, lets Fight play it and packs the report into one
 * JSON object. Pictures come from a callback that Fight runs between steps.
 */
#include "playtest/commands/round.h"

#include "engine/scene/world.h"
#include "playtest/fight.h"

namespace dustup {

JsonObject PlayRound(const PlaytestOptions& options, int map, const std::filesystem::path& film,
                     int filmRate) {
    HeadlessGame game(options);
    if (ActiveScene().BuildIndex() != map) game.driver.GoToScene(map);

    int pictures = 0;
    // Passed to Fight even without a film folder, when it does nothing. File names count up from
    // 0000.png.
    const auto takePicture = [&] {
        if (!film.empty()) game.driver.SavePicture(film / fmt::format("{:04}.png", pictures++));
    };
    // The 1.0 keeps the division fractional: 2 pictures a second give 0.5 seconds between calls.
    const FightReport report = Fight(game.driver, {.watch = takePicture, .watchInterval = 1.0 / filmRate});

    return JsonObject()
        .Add("map", map)
        .Add("seed", options.engine.seed)
        .Add("result", NameOf(report.result))
        .Add("seconds", report.seconds)
        .Add("bots", report.bots)
        .Add("punches", report.tally.punches)
        .Add("knockouts", report.tally.knockouts)
        .Add("throws", report.tally.throws)
        .Add("weapon_strikes", report.tally.weaponStrikes)
        .Add("deaths_by_hazard", report.tally.deathsByHazard)
        .Add("deaths_by_fall", report.tally.deathsByFall)
        .Add("deaths_by_count_out", report.tally.deathsByCountOut)
        .Add("hash", fmt::format("{:016x}", HashFighters()));
}

}  // namespace dustup
