/*
 * Equips moving floors: trigger zones over roofs, the objects that a wagon needs to carry riders,
 * a low rail, and the switch that makes a bot heed boundaries. `AddWagonRoof` puts its zone on the
 * same object as the `WagonRoof`.
 */
#include "content/maps/kit/riding.h"

#include "engine/physics/colliders.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/levels/vehicles/carrying_roof.h"

namespace dustup {
namespace {

constexpr float kZoneInset = 0.85f;  ///< A little over a fighter's radius.
constexpr float kZoneHeight = 5;

constexpr float kRailHeight = 1.25f;
constexpr Vec2 kRailBlock{0.6f, 1.7f};
constexpr float kPostSpacing = 2.6f;

}  // namespace

void AddLandingZone(GameObject& roof, Vec2 size) {
    // The inset counts on both sides, so a roof of 6 by 10 has a zone of 4.3 by 8.3, and zones of
    // touching roofs are 1.7 apart. Both measures must exceed 1.7.
    const Vec3 zone(size.x - 2 * kZoneInset, kZoneHeight, size.y - 2 * kZoneInset);
    roof.Add<BoxCollider>(zone, kUp * (kZoneHeight / 2)).isTrigger = true;
}

void AddWagonRoof(GameObject& wagon, Vec2 size, int index) {
    auto& roof = AddPiece(wagon, "Roof").Add<WagonRoof>();
    roof.RoofIndex = index;
    // The riders' object is a sibling of the roof, and as a child of the wagon it moves along with
    // it.
    roof.parentTarget = AddPiece(wagon, "Riders");
    AddLandingZone(roof.Owner(), size);
}

void AddGrabRail(GameObject& parent, Vec3 from, Vec3 to, Pigment color) {
    const Detail detail(0.8f);
    const Vec3 way = to - from;
    const float length = Length(way);
    const float end = length / 2;
    // Rounded down, so bays are never shorter than the spacing unless there is just one. A length
    // of 6 gives 2 bays and one inner post.
    const int bays = std::max(1, static_cast<int>(length / kPostSpacing));

    Model rail = Pipe({{0, 0, -end}, {0, kRailHeight, -end}, {0, kRailHeight, end}, {0, 0, end}}, 0.17f);
    rail += Beam({0, 0.6f, -end}, {0, 0.6f, end}, 0.16f);
    if (bays > 1) rail += Beam(kZero, kUp * kRailHeight, 0.2f).Row(bays - 1, kForward * (length / bays));
    // The block is 1.7 high, taller than the 1.25 of the rail that is seen.
    AddSolid(parent, rail.Glossy(color, 0.6f), {from + way / 2.f, Degrees(std::atan2(way.x, way.z))},
             Bounds::Around(kUp * (kRailBlock.y / 2), Vec3(kRailBlock, length)));
}

void MindBoundaries(GameObject& bot) { bot.Require<AiPhsysicalMove>().RaycastBoundaries = true; }

}  // namespace dustup
