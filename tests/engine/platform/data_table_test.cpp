#include "engine/platform/data_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dustup {
namespace {

using testing::ElementsAre;

TEST(DataTable, ReadsRowsInTheOrderOfTheFile) {
    const DataTable table = DataTable::Parse(R"(
        weapons = [{ name = "Pan", weight = 2 }, { name = "Fish", weight = 0.5, golden = true }]
        levels = [3, 6]
    )",
                                             "shop.toml");

    EXPECT_THAT(table.Keys(), ElementsAre("weapons", "levels"));
    EXPECT_THAT(table.List<int>("levels"), ElementsAre(3, 6));
    const std::vector<DataTable> rows = table.Rows("weapons");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Get<float>("weight"), 2);
    EXPECT_FALSE(rows[0].Get("golden", false));
    EXPECT_EQ(rows[1].Get<std::string>("name"), "Fish");
}

TEST(DataTable, AnErrorGivesTheFileTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"[[item]]\nprice = = 3", "shop.toml:2: "},
        {"[[item]]\nprice = 1\n[[item]]\nname = 'Pan'", "shop.toml:3: 'price' is missing"},
        {"[[item]]\n\nprice = 'free'", "shop.toml:3: 'price' must be a whole number"},
        {"[[item]]\nprice = 1.5", "shop.toml:2: 'price' must be a whole number"},
        {"[[item]]\nprice = 99999999999", "shop.toml:2: 'price' must be a whole number"},
        {"[[item]]\nprice = -1", "shop.toml:2: 'price' must not be negative"},
        {"item = [\n3]", "shop.toml:2: 'item' must be a table"},
        {"", "shop.toml:1: 'item' is missing"},
    };
    for (const auto& entry : cases) {
        const auto readPrices = [&] {
            for (const DataTable& row : DataTable::Parse(entry.first, "shop.toml").Rows("item")) {
                if (row.Get<int>("price") < 0) row.Fail("price", "must not be negative");
            }
        };
        EXPECT_THAT(readPrices, testing::ThrowsMessage<DataError>(testing::StartsWith(entry.second)));
    }
}

}  // namespace
}  // namespace dustup
