/*
 * Loads the whole skin catalogue and holds the costume built for each entry to the same limits:
 * the right body build, a triangle budget, finite geometry and a cap on stencils for every mood.
 */
#include "content/skins/skin_art.h"

#include "engine/base/lists.h"
#include "game/economy/catalogue/item_template.h"
#include "game/presentation/mood.h"
#include "support/game_test.h"

namespace dustup {
namespace {

using Wardrobe = GameTest;

TEST_F(Wardrobe, EverySkinInTheCatalogueHasACostumeThatFitsItsBodyAndTheBudgets) {
    constexpr size_t kMostTriangles = 5600;
    BootWithEmptyMaps();
    const std::vector<ItemTemplatePtr> skins = LoadItemTemplates("ShopItems/Skins");
    ASSERT_EQ(Count(skins), 70);

    for (const ItemTemplatePtr& skin : skins) {
        SCOPED_TRACE(skin->prefab.name);
        const SkinArt& art = SkinArt::Of(skin->UNIQUE_ID);
        // Comparing two truth values catches a mismatch in either direction.
        EXPECT_EQ(art.costume.build == BodyBuild::Female, skin->Female);

        // The parts are added into one model so that the budget applies to the dressed figure as a
        // whole.
        const Model all = art.DressedBody() + art.Headpiece() + art.costume.floppy + art.Buckle();
        EXPECT_LE(all.TriangleCount(), kMostTriangles);
        // A NaN or infinity in either the position or the normal carries into their sum, so one
        // test covers both.
        EXPECT_TRUE(AllOf(all.vertices,
                          [](const Vertex& vertex) { return IsFinite(vertex.position + vertex.normal); }));
        for (int mood = 0; mood < kMoodCount; ++mood)
            EXPECT_LE(art.costume.FinishedPaint().StencilCount(mood), Paint::kMaxStencils);

        if (skin->ItemType == Item::solidSkin || skin->ItemType == Item::footballist)
            EXPECT_EQ(art.DressedBody().indices, BodyModel(BodyBuild::Regular).indices)
                << "they share one body";
    }
}

}  // namespace
}  // namespace dustup
