/*
 * Builds a complete round in code: managers, a floor with a death volume below it, the player and
 * a row of bots. Preparing loads that scene and leaves it before its intro; starting also begins
 * the intro and stills the bots unless they are to act. The fighters are then reached through the
 * AI manager, so those accessors need a prepared round. Steering works through a simulated finger
 * on the joystick, whose state is kept between calls.
 */
#include "support/round_test.h"

#include "content/effects/arena_cameras.h"
#include "content/effects/effects_manager.h"
#include "content/layers.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/modelling/shapes.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/joystick.h"
#include "game/core/round/game_events.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/brain/gravity_control.h"
#include "game/fighters/brain/puppets_manager.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/combat/item_generator.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/fighters/combat/pick_up_physics.h"

namespace dustup {
namespace {

void AddFloor(Scene& scene, const RoundSetup& setup) {
    GameObject& floor = scene.Create("Floor");
    floor.SetLayer(kGroundLayer);
    // The box is 4 thick and centred 2 below the object, which puts the walking surface at height
    // 0.
    floor.Add<BoxCollider>(Vec3(setup.floorSize, 4, setup.floorSize), Vec3(0, -2, 0));

    GameObject& pit = scene.Create("Pit", {0, -30, 0});
    pit.SetLayer(kDeathLayer);
    // Centred at -30 and 30 high, it reaches from -45 up to -15, well clear of the floor's
    // underside at -4.
    pit.Add<BoxCollider>(Vec3(1000, 30, 1000)).isTrigger = true;

    MeshRenderer& area = floor.Add<MeshRenderer>(Plate(setup.floorSize, setup.floorSize).ToMesh());
    // The mesh is there to give the level manager its area, not to be seen.
    area.SetEnabled(false);
    scene.Add<LevelManager>().areaRenderer = area;
    scene.Add<GravityControl>().groundLayerMask = LayerMask::Of(kGroundLayer);
    NavSurface::AddTo(scene, LayerMask::Of(kGroundLayer));
}

void AddFighters(Scene& scene, const RoundSetup& setup) {
    scene.Spawn(PlayerPrefab(setup.physique));

    const int count = setup.bots + setup.reserves;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0 with 5 units between neighbours: three fighters stand at -5, 0
        // and 5.
        const Vec3 inRow{5 * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0, 12};
        const Vec3 place = i < Count(setup.botPlaces) ? setup.botPlaces[i] : inRow;
        // Reserves come after the ordinary bots, so with two bots and one reserve only index 2 is
        // spawned as a reserve.
        scene.Spawn(BotPrefab({setup.steering, i >= setup.bots}), {place, LookRotation(Flat(-place))});
    }
}

void AddManagers(Scene& scene) {
    scene.Add<GameEvents>();
    scene.Add<BrainFinder>();
    scene.Add<PuppetsManager>();
    scene.Add<AiManager>();
    scene.Add<ItemGenerator>();
    AddEffectsManager(scene);
    AddCameras(scene, {.home = false});
    AddRect(scene.Add<Canvas>().Owner(), "Joystick", Place::Fill()).Owner().Add<Joystick>();
}

void BuildClub(GameObject& club) {
    club.SetLayer(kPropLayer);
    club.Add<RigidBody>(10);
    club.Add<CapsuleCollider>(0.35f, 2.6f, kZero, Axis::Z);
    club.Add<GrabbableObject>(Grabbable::Light);
    club.Add<LightObjectPhysics>().weaponAnhcor = {0, 0, -1.1f};
}

}  // namespace

void Round::Prepare(const RoundSetup& setup) {
    if (!std::exchange(booted, true)) BootWithEmptyMaps();
    // A finger still down from the round before would keep the next steering from pressing anew.
    LiftFinger();
    Load([&](Scene& scene) {
        AddManagers(scene);
        AddFloor(scene, setup);
        AddFighters(scene, setup);
        // Furnishing comes last, so that it can find the fighters and managers already in the
        // scene.
        if (setup.furnish) setup.furnish(scene);
    });
}

void Round::Start(const RoundSetup& setup) {
    Prepare(setup);
    GameEvents::Instance().BeginLevelIntro();
    // Reserves are not touched here: the loop ends at the ordinary bots.
    for (int i = 0; i < setup.bots && !setup.botsAct; ++i) bot(i).Require<AiActions>().SetEnabled(false);
    Step();
}

PlayerBrain& Round::player() { return *AiManager::Instance()._playerBrain; }

// An index without a bot throws instead of returning a bad reference.
AiBrain& Round::bot(int index) { return *AiManager::Instance().aiBrains.at(index); }

bool Round::OfferIsOpen() { return GameEvents::Instance().onRevivePanelEvents; }

void Round::Steer(Vec3 direction) {
    const Vec2 middle = Screen::Get().Size() / 2.f;
    // The finger first lands in the middle of the screen and is then moved from there. A direction
    // of length 1 takes it one joystick radius away, with the floor's z becoming the screen's y.
    if (!std::exchange(fingerIsDown, true)) Input::Get().PressFinger(middle);
    Input::Get().MoveFinger(middle +
                            Vec2(direction.x, direction.z) * FindInScene<Joystick>()->RadiusInPixels());
}

void Round::LiftFinger() {
    if (std::exchange(fingerIsDown, false)) Input::Get().LiftFinger();
}

void Round::Pacify(Brain& fighter) {
    fighter.CharacterTriggers->SetEnabled(false);
    fighter.Owner().GetInChildren<PickUpPhysics>()->SetEnabled(false);
    // Switching the components off need not undo a target or a blow already chosen, so both are
    // cleared too.
    fighter.PunchTarget = nullptr;
    fighter.SetHitting(false);
}

LightObjectPhysics& Round::DropWeapon(Vec3 place) {
    // This club does not come from the generator, so its count is raised by hand.
    ++ItemGenerator::Instance().weaponIsInGame;
    return ActiveScene().Spawn({"Club", BuildClub}, {place}).Require<LightObjectPhysics>();
}

}  // namespace dustup
