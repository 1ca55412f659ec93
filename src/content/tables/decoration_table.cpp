/*
 * Registers each row of the decoration table as a DecorationTemplate, after checking its price,
 * its id and that a model exists for that id.
 */
#include "content/room/decorations.h"
#include "content/tables/tables.h"
#include "game/economy/decorations/decoration_template.h"

namespace dustup {

void InstallDecorations(const DataTable& table) {
    int lastId = 0;
    for (const DataTable& row : table.Rows("decoration")) {
        const DecorationRecord record{.Price = row.Get<int>("price"),
                                      .UNIQUE_ID = row.Get<int>("id"),
                                      .EachPrize = static_cast<float>(row.Get<int>("prize")),
                                      .MagazineFunnyDescription = row.Get<std::string>("description")};
        if (record.Price < 0) row.Fail("price", "a price cannot be negative");
        // The exchange stores this id and returns the one before, so a single line both compares
        // and advances. After 3, an id of 5 passes and 3 or 2 fails; gaps are allowed. Starting
        // from 0 means that the first id must be positive.
        if (record.UNIQUE_ID <= std::exchange(lastId, record.UNIQUE_ID))
            row.Fail("id", "the ids must ascend");
        if (!HasDecorationModel(record.UNIQUE_ID)) row.Fail("id", "there is no model with this id");

        const auto name = row.Get<std::string>("name");
        Resources::Get().Add(
            fmt::format("{}/{}", DECORATION_DIR, name),
            std::make_shared<DecorationTemplate>(DecorationTemplate{record, ShowpiecePrefab(name, record)}));
    }
}

}  // namespace dustup
