/*
 * Builds the level fought on three lorries driving abreast. AddConvoy makes the middle lorry and
 * two outer ones that start further ahead, and hands the outer pair to VehicleControls, which has
 * the settings for their arrival. AddTruck nests each lorry as truck, suspension and roof, so that
 * a roof can slide while its truck stays put. The road scrolls beneath them, and the fighters are
 * placed last, on the roofs' starting places.
 */
#include "content/maps/kit/arena.h"
#include "content/maps/kit/riding.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/maps.h"
#include "content/maps/truck/desert.h"
#include "content/maps/truck/lorry.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/truck_tactic.h"
#include "game/levels/vehicles/rattle.h"
#include "game/levels/vehicles/vehicle_controls.h"
#include "game/levels/vehicles/vehicle_roof.h"

namespace dustup {
namespace {

constexpr float kSpeed = 32;
constexpr float kGap = 2.8f;  ///< Between two roofs, until the outer lorry swerves in.
constexpr float kOuterLane = kTrailerRoof.x + kGap;
constexpr float kMelonsLead = 24;  ///< How far ahead the outer lorries start.
constexpr float kMilkLead = 44;

Sky DesertHaze() {
    // Works on a copy, so the shared desert sky keeps its own horizon and fog.
    Sky sky = kDesertSky;
    sky.horizonHeight = 1;
    sky.fogDistances = {40, 280};
    return sky;
}

/// `side` is -1, 0 or 1. The whole lorry hangs from its roof, so it swerves when that slides.
GameObject& AddTruck(Scene& scene, Cargo cargo, float side, float lead) {
    // Mirrors the parking point for the left lorry and centres it for the middle one.
    const Vec3 parked = VehicleControls::pointC * Vec3(side, 1, 1);
    GameObject& truck = scene.Create("Truck", parked + kForward * lead);
    truck.Add<Vehicle>();
    GameObject& springs = AddPiece(truck, "Suspension");
    springs.Add<VehicleRattle>();

    // Subtracting `parked` cancels the truck's own offset, so the roof starts at x = side * 11.6,
    // level with y = 0 and `lead` ahead.
    auto& roof = AddPiece(springs, "Roof", {kRight * side * kOuterLane - parked}).Add<VehicleRoof>();
    // One roof's width from the middle, 8.8 instead of 11.6, which closes the gap of 2.8 and
    // brings the roofs edge to edge.
    roof.CloseToMiddlePointPosition = kRight * side * kTrailerRoof.x - parked;
    // Half the roof less a margin of 2, which comes to 2.4 by 7.5.
    roof.roofArea = {kTrailerRoof.x / 2 - 2, 0, kTrailerRoof.y / 2 - 2};
    AddPiece(roof.Owner(), "Riders");
    AddLandingZone(roof.Owner(), kTrailerRoof);
    AddLorry(roof.Owner(), cargo);
    return truck;
}

void AddConvoy(Scene& scene) {
    // The middle lorry is not handed to the controls; only the outer two are.
    AddTruck(scene, Cargo::Oranges, 0, 0);
    auto& controls = scene.Add<VehicleControls>();
    controls.b = AddTruck(scene, Cargo::Melons, -1, kMelonsLead);
    controls.c = AddTruck(scene, Cargo::Milk, 1, kMilkLead);
    controls.TimeSpeedToArrive = 2.5f;
    controls.vehicleArrivalType = Ease::InOutSine;
    scene.Add<AiDataTruck>();
}

}  // namespace

void BuildTruck(Scene& scene) {
    Arena arena(scene,
                {.size = {3 * kTrailerRoof.x, 2 * kTrailerRoof.y},
                 .sky = DesertHaze(),
                 .killHeight = -5,
                 .navigation = false,
                 .weaponDrop = {0, 6, 3},
                 .view = {.height = 18.5f, .distance = 20, .pitch = 34, .homeOffset = {-2, 7.5f, -18}}});
    AddConvoy(scene);
    AddDesertRoad(scene, kSpeed);
    AddClouds(arena.Set(), {{-60, 34, 220, 7}, {10, 26, 250, 6}});

    arena.director.SpecialActions = true;
    arena.AddPlayer({0, 0, -4.5f});
    // The outer posts repeat the lane and lead that AddConvoy uses, with melons on the left and
    // milk on the right. They have to change together, or those bots would start beside their
    // roofs.
    for (const Vec3& post :
         {Vec3(-2.2f, 0, 4), Vec3(-kOuterLane, 0, kMelonsLead), Vec3(kOuterLane, 0, kMilkLead)}) {
        arena.AddBot<AiSpecialTrucks>(post, {.steering = BotSteering::Truck});
    }
}

}  // namespace dustup
