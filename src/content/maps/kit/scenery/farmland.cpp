/*
 * Lays a slanted grid of square fields and keeps those whose middle falls in a wedge that opens
 * away from the viewer. One random generator runs through the whole grid, so a seed gives the same
 * land each time, but a change to the wedge or to the number of draws per field alters the fields
 * that come after it.
 */
#include "content/maps/kit/scenery/farmland.h"

#include "engine/base/random.h"

namespace dustup {
namespace {

constexpr float kSlant = 17;  ///< Degrees. Square to the screen, fields look like a floor.
constexpr float kNearestHalfWidth = 55;
constexpr float kWidening = 0.7f;
constexpr float kNearestRow = -30;
constexpr float kWoodedShare = 0.55f;

// The wedge's half width grows with distance: 55 at z = 0, and 153 at z = 140.
bool IsInView(Vec3 place, float reach) {
    return place.z > kNearestRow && place.z < reach &&
           std::abs(place.x) < kNearestHalfWidth + kWidening * place.z;
}

Model Field(Random& random, const FarmlandPlan& plan) {
    const Pigment crop = random.Pick(plan.crops);
    const Pattern furrows = random.Chance(0.5f) ? Pattern::Bands : Pattern::Bars;
    // The crop covers 93% of the square and the plate below shows round it as lanes. For a field
    // of 22 that leaves 0.77 bare on each side.
    const Model sown = Patch(Rectangle(Vec2(0.93f * plan.field), 0.05f * plan.field))
                           .Decal(crop)
                           .Patterned(furrows, crop.Darker(0.08f), plan.field / random.Range(5.f, 9.f));
    return Plate(plan.field, plan.field).Decal(plan.lanes) + sown.At(0, 0.25f, 0);
}

/// A few trees along the near side of a field.
Model Hedgerow(Random& random, const FarmlandPlan& plan) {
    Model row;
    // The row starts at a corner of the field, and each tree sets the gap to the next by its own
    // radius, so big trees get more room.
    float x = -plan.field / 2;
    for (int left = random.Range(2, 5); left > 0; --left) {
        const float radius = plan.treeHeight * random.Range(0.3f, 0.48f);
        row += Dome(Vec3(1, 1.5f, 1) * radius, 8).Graded(0x3FAE72, 0x7FE08F).At(x, 0, -plan.field / 2);
        x += 1.6f * radius;
    }
    return row.Turned(0, random.Chance(0.5f) ? 0 : 90);
}

}  // namespace

Model Farmland(const FarmlandPlan& plan) {
    Random random(plan.seed);
    // The extra 30% lets the slanted grid fill the wedge's far corners better. A reach of 140 and
    // fields of 22 give a span of 8, or 17 by 17 cells to test.
    const int span = static_cast<int>(1.3f * plan.reach / plan.field);
    Model land;
    for (int row = -span; row <= span; ++row) {
        for (int column = -span; column <= span; ++column) {
            const Vec3 place = AngleAxis(kSlant, kUp) * Vec3(column, 0, row) * plan.field;
            if (!IsInView(place, plan.reach)) continue;

            Model field = Field(random, plan);
            if (random.Chance(kWoodedShare)) field += Hedgerow(random, plan);
            // Each field is turned by the same slant as the grid, or the edges of neighbours would
            // not meet.
            land += field.Turned(0, kSlant).At(place);
        }
    }
    return land;
}

}  // namespace dustup
