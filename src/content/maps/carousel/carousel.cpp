#include "content/layers.h"
#include "content/maps/carousel/big_wheel.h"
#include "content/maps/carousel/funfair.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/riding.h"
#include "content/maps/maps.h"
#include "engine/graphics/drawables/static_batch.h"
#include "engine/physics/colliders.h"
#include "engine/scene/world.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/fighters/tactics/map_tactic.h"
#include "game/levels/mechanisms/park_room.h"
#include "game/levels/scenery/object_rotator.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Vec3 kHub =
    kCabinPin + kUp * kWheelRadius;  ///< The lowest cabin's floor passes through the origin.
constexpr float kGroundLevel = -12;
constexpr float kDegreesPerSecond = 5.5f;
constexpr std::array kCabinColors = {Hex(0xFFA63C), Hex(0xFF6FB0), Hex(0x4F9BF5), kTeal};

const Sky kFairgroundSky{.sun = {-0.35f, 1, -0.8f},
                         .sunlit = {1.02f, 0.97f, 0.98f},
                         .shade = {0.64f, 0.55f, 0.88f},
                         .zenith = Hex(0x35268F),
                         .lowSky = Hex(0x9A55C8),
                         .horizon = Hex(0xFF9FAE),
                         .depths = Hex(0x6A55C0),
                         .horizonHeight = 0.68f,
                         .fogDistances = {70, 380}};

/// The fight rides far above the ground, where shadows are usually cast.
class ShadowsRoundPlayer : public Component {
public:
    void OnStart() override { atmosphere = FindInScene<Atmosphere>(); }
    void Update() override { atmosphere->shadowFocus = PlayerObject().Position(); }

private:
    Ref<Atmosphere> atmosphere;
};

GameObject& AddWheel(Arena& arena) {
    AddFlooring(arena.Set(), WheelStand(kHub.y - kGroundLevel), {kHub});
    GameObject& wheel = arena.scene.Create("Wheel", kHub);
    AddFlooring(wheel, WheelFrame());
    auto& motor = wheel.Add<ObjectRotator>();
    motor.RotationAxis = kBack;
    motor.speed = kDegreesPerSecond;
    return wheel;
}

/// A boundary just over a bot's line of sight. It meets it only when looking up, so it will jump down to the
/// player, and never walk off after one who is above.
void AddDoorwayCeiling(GameObject& cabin, Vec3 side) {
    constexpr float kHeight = 1.1f;
    constexpr float kReach = 1.6f;
    GameObject& ceiling =
        AddPiece(cabin, "Bot ceiling", {side * (kCabinFloor.x - kReach) / 2.f + kUp * kHeight});
    ceiling.SetLayer(kAiBoundaryLayer);
    ceiling.Add<BoxCollider>(Vec3(kReach, 0.05f, kCabinFloor.y));
}

/// They are numbered clockwise from the top, which is the way that the wheel turns.
GameObject& AddCabin(Scene& scene, GameObject& wheel, int index) {
    GameObject& pin = AddPiece(wheel, "Pin", {{Polar(90 - index * 360.f / kCabins, kWheelRadius), 0}});
    GameObject& cabin = scene.Create("Cabin", pin.Position() - kCabinPin);
    AddCabinBody(cabin, kCabinColors[index % kCabinColors.size()]);
    BatchStatic(cabin);

    auto& hanger = cabin.Add<ParkRoomJointCreator>();
    hanger._joint = pin;
    hanger.offset = -kCabinPin;
    AddGround(cabin, Bounds::Around(kDown * 0.8f, {kCabinFloor.x, 1.6f, kCabinFloor.y}))
        .Add<ParkRoomGround>();
    for (const Vec3& side : {kLeft, kRight}) AddDoorwayCeiling(cabin, side);
    return cabin;
}

}  // namespace

void BuildCarousel(Scene& scene) {
    Arena arena(
        scene,
        {.size = Vec2(2.4f * kWheelRadius),
         .sky = kFairgroundSky,
         .navigation = false,
         .weaponDrop = {11.5f, 2 * kWheelRadius + 2, 0},
         .view = {
             .height = 12.8f, .distance = 21, .pitch = 24, .halfWidth = 30, .homeOffset = {2, 8.5f, -20}}});
    arena.level.Owner().SetPosition(kUp * kWheelRadius);
    scene.Add<ShadowsRoundPlayer>();
    AddFunfair(arena.Set(), scene.Create("Rides"), kGroundLevel);

    GameObject& wheel = AddWheel(arena);
    std::array<GameObject*, kCabins> cabins{};
    for (int index = 0; index < kCabins; ++index) cabins[index] = &AddCabin(scene, wheel, index);

    arena.director.SpecialActions = true;
    arena.AddPlayer(cabins[0]->Position() + Vec3(1.5f, 0, -3.6f));
    arena.AddRevivePoint(*cabins[0], kZero);

    // One shares the player's cabin, one drops in from the cabin behind, and one waits in the cabin ahead.
    for (const GameObject* cabin : {cabins[0], cabins[kCabins - 1], cabins[1]}) {
        const Vec3 post = cabin->Position() + Vec3(-2.6f, 0, 3);
        MindBoundaries(arena.AddBot<AiSpecialPark>(post, {.steering = BotSteering::Physical}));
    }
}

}  // namespace dustup
