/*
 * Builds the tiers of each stand and fills them with fans. The tiers are separate backdrops, but
 * the fans of all the stands are merged into a few shared meshes, one for each beat, which bounce
 * as wholes. AddStands therefore has to seat every stand before it adds the crowd to the scene.
 * One random sequence runs through all the stands, so a plan inserted early in the list changes
 * the fans of those after it.
 */
#include "content/maps/stadium/stand.h"

#include <array>

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

// The tiers, the back wall and the seats are all placed by this step, so they move together when
// it changes.
constexpr Vec3 kRowStep{0, 1, 1.7f};
constexpr float kSeatWidth = 1.55f;
constexpr float kEmptyShare = 0.1f;

/// The crowd is a few meshes, each bouncing to a beat of its own.
constexpr std::array kBeats = {0.5f, 0.62f, 0.8f};
using Crowd = std::array<Model, kBeats.size()>;

constexpr std::array kFaces = {Hex(0xFFD0B0), Hex(0xE8A880), Hex(0xB87850),
                               Hex(0x8FE0A0), Hex(0x9CD0FF), Hex(0xFFE08A)};

// Faces -z, towards the pitch. The body reaches 0.3 below the seat, so the bob of 0.2 does not
// lift it clear of the step even at the full 8 degrees of tilt. The static parts are built on the
// first call and shared by later ones.
Model Fan(Random& random, Pigment team) {
    static const Model body = Lathe({{0.56f, -0.3f}, {0.56f, 0.4f}, {0.3f, 0.72f}}, 0, 6);
    static const Model head = Ball(0.54f, 8).At(0, 1.1f, 0);
    static const Model eyes =
        Plate(0.12f, 0.2f).Decal(0x2B1740).Turned(-65).At(0.17f, 1.27f, -0.52f).Mirrored();
    static const Model scarf = Plate(1.5f, 0.42f).Turned(-70).At(0, 1.95f, -0.1f);

    const Pigment shirt = random.Chance(0.65f) ? team : Pigment(random.Pick(kCityPastels));
    Model fan = body.Decal(shirt) + head.Decal(random.Pick(kFaces)) + eyes;
    if (random.Chance(0.15f)) fan += scarf.Decal(kCream).Banded(team, -0.4f, 0.4f, kRight);
    return fan.Turned(0, random.Range(-20.f, 20.f), random.Range(-8.f, 8.f));
}

Model Tiers(const StandPlan& plan) {
    Model tiers;
    for (int row = 0; row < plan.rows; ++row) {
        // The top of the box is level with the row and its foot 6 lower. In a stand of five rows
        // the last still reaches down to -2.
        const Model step = Box({plan.length, 6, kRowStep.z}, 0).At(0, -3, 0);
        tiers += step.Decal(row % 2 == 0 ? 0x4A48A8 : 0x3E3C94).At(kRowStep * static_cast<float>(row));
    }
    const Model wall = Box({plan.length, 2.4f, 0.5f}, 0).Decal(kNavy).Banded(plan.team, 0.6f, 1.3f);
    // Closes the back: with five rows the wall spans heights 3.8 to 6.2, while the last row is at
    // 4.
    return tiers + wall.At(kRowStep * (plan.rows - 0.4f) + kUp * 0.4f);
}

void Seat(Crowd& crowd, Random& random, const StandPlan& plan) {
    // Rounded down, so a length of 20 gives 12 seats. Centring them puts the outermost at 8.525
    // either way.
    const int seats = static_cast<int>(plan.length / kSeatWidth);
    for (int row = 0; row < plan.rows; ++row) {
        for (int seat = 0; seat < seats; ++seat) {
            if (random.Chance(kEmptyShare)) continue;
            const float x = (seat - (seats - 1) / 2.f) * kSeatWidth + random.Range(-0.25f, 0.25f);
            const Model fan = Fan(random, plan.team).At(kRowStep * static_cast<float>(row) + kRight * x);
            // The meshes are shared between stands, so the stand's own turn and position are baked
            // into each fan here. The turn has to come first, while the fan is still placed
            // relative to the front row.
            crowd[random.Bits() % crowd.size()] += fan.Turned(0, plan.front.yaw).At(plan.front.position);
        }
    }
}

}  // namespace

void AddStands(Arena& arena, std::initializer_list<StandPlan> stands) {
    Random random(11);
    Crowd crowd;
    for (const StandPlan& plan : stands) {
        AddBackdrop(arena.Set(), Tiers(plan), plan.front);
        Seat(crowd, random, plan);
    }

    GameObject& fans = arena.scene.Create("Crowd");
    for (std::size_t i = 0; i < crowd.size(); ++i)
        AddBackdrop(fans, crowd[i])
            .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.2f, 0}, .period = kBeats[i]});
}

}  // namespace dustup
