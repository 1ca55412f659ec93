/*
 * Registers the table's list of names as one shared resource for the NameGenerator, refusing an
 * empty list.
 */
#include "content/tables/tables.h"
#include "game/menus/leaderboard/name_generator.h"

namespace dustup {

void InstallRivalNames(const DataTable& table) {
    const auto names = std::make_shared<NameGenerator::Names>(table.List<std::string>("names"));
    if (names->empty()) table.Fail("names", "the leaderboard needs at least one");
    Resources::Get().Add(std::string(NameGenerator::kResource), names);
}

}  // namespace dustup
