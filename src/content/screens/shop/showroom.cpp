/*
 * Sets up the stage that a shop's window looks onto: a fighter on a podium, lit, framed by a
 * camera and backed by a sunburst. AddShowroom places these from one point, the fighter's soles,
 * which it derives from a position that the weapon preview defines. AddWeaponPreview comes second,
 * as it needs the fighter's hand, and fills its rack in slices. Two small components then work at
 * every update: one drives the fighter's show layer, the other keeps the rays centred.
 */
#include "content/screens/shop/showroom.h"

#include "content/fighters/fighter_prefabs.h"
#include "content/fighters/motion/show_layer.h"
#include "content/maps/kit/pieces.h"
#include "content/screens/kit/kit.h"
#include "content/screens/shop/framing_camera.h"
#include "content/skins/skin_appliers.h"
#include "content/weapons/weapons.h"
#include "engine/animation/animator.h"
#include "engine/graphics/lighting/atmosphere.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/economy/shop/weapon_preview.h"
#include "game/economy/skins/skin_applier.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr float kPodiumRadius = 2.3f;
constexpr float kPodiumHeight = 0.42f;
constexpr float kFacingCamera = 180;
/// From under the podium to the tip of the tallest hat.
constexpr Framing kWholeFigure{.center = {0, 2.2f, 0}, .size = {7.4f, 6.3f}};
constexpr float kHandOverRoll = 155;     ///< From upright.
constexpr float kDanglingScale = 0.82f;  ///< The longest weapons just clear the podium.
constexpr float kSwingDamping = 9;       ///< It swings, but not into the fighter's legs.
constexpr int kWeaponsPerSlice = 8;

/// Has a fighter flex, hold out a weapon if one is on show, and cheer at each change of clothes.
class Showman : public CopyableComponent<Showman> {
public:
    void OnStart() override {
        Require<Animator>().SetLayerWeight(show_layer::kIndex, 1);
        SkinApplier::Instance().GenderSwitched.Subscribe(
            this, [this](bool) { Require<Animator>().SetTrigger(show_layer::kCheer); });
    }

    // Asked anew at every update, since the weapon on show may change. The skin shop adds no
    // preview, so `Existing` may return null, and the fighter then holds out nothing.
    void Update() override {
        const WeaponPreview* preview = WeaponPreview::Existing();
        Require<Animator>().SetBool(show_layer::kPresenting, preview && preview->CurrentWeapon());
    }
};

/// Keeps the hub of the rays behind the fighter's chest.
class RaysBehind : public Component {
public:
    explicit RaysBehind(RectTransform& window) : window(window) {}

    // The hub is a fraction of the rays' own area, not a position on the screen. With an area from
    // (0, 0) to (1000, 2000) and the window's centre at (500, 1200), it is (0.5, 0.6). Repeating
    // this lets it follow a change of layout.
    void Update() override {
        auto& rays = Require<kit::Sunburst>();
        const Rect area = rays.Frame().ScreenArea();
        rays.hub = (window->ScreenArea().Center() - area.min) / area.Size();
    }

private:
    Ref<RectTransform> window;
};

void AddSparkles(RectTransform& window) {
    struct Sparkle {
        Vec2 offset;
        float size;
        Color color;
        float period;
    };
    constexpr Sparkle kSparkles[] = {{{-390, 70}, 72, kWhite, 1.7f},
                                     {{-440, -130}, 44, kit::kGold.top, 1.1f},
                                     {{370, -120}, 80, kit::kGold.top, 1.4f},
                                     {{450, -10}, 46, kWhite, 2.1f}};
    for (const Sparkle& sparkle : kSparkles) {
        Image& image = kit::AddIcon(window, "sparkle", Place::Center(sparkle.offset, Vec2(sparkle.size)));
        image.color = sparkle.color;
        image.Owner().Add<kit::Breathe>(0.25f, sparkle.period);
    }
}

void AddSunburst(GameObject& set, RectTransform& window) {
    GameObject& canvas = kit::MakeCanvas(set.CreateChild("Backdrop Canvas"), kit::kBehindSceneOrder);
    GameObject& backdrop = kit::AddBackdrop(canvas);
    backdrop.GetInChildren<kit::Sunburst>()->Owner().Add<RaysBehind>(window);
}

/// It is handed over pointing down and away, best side to the camera, and swings from there.
void AddWaitingWeapon(GameObject& rack, int id) {
    GameObject& weapon = rack.SpawnChild(WeaponPrefab(id), {WeaponPreview::farPos});
    // The inverse cancels the turn that the weapon's first child has of its own, so that the child
    // ends up rolled by exactly 155 degrees however the model was built.
    weapon.SetLocalRotation(AngleAxis(kHandOverRoll, kForward) * Inverse(weapon.Child(0).LocalRotation()));
    weapon.SetLocalScale(Vec3(kDanglingScale));
    weapon.Require<RigidBody>().angularDamping = kSwingDamping;
    // The waiting weapons share one spot. Kinematic and without a collider, they neither fall nor
    // push each other away.
    weapon.Require<RigidBody>().SetKinematic(true);
    weapon.Require<Collider>().SetEnabled(false);
}

}  // namespace

Model PodiumModel(const Hue& hue) {
    const Detail closeUp(1.8f);
    // A cylinder is centred on its own middle, so moving it down by half its height brings its top
    // to 0. The disc lies 0.01 above that, or the two faces would flicker through each other.
    const Model drum = Cylinder(kPodiumRadius, kPodiumHeight).Glossy(hue.bottom).At(0, -kPodiumHeight / 2, 0);
    const Model foot = Cylinder(kPodiumRadius + 0.16f, 0.2f).Matte(hue.lip).At(0, -kPodiumHeight, 0);
    const Model top = Disc(kPodiumRadius - 0.3f).Matte(hue.top).At(0, 0.01f, 0);
    const Model lamps = Ball(0.08f).Glowing(0xFFF6C8).At(0, -0.19f, kPodiumRadius).Around(20);
    return drum + foot + top + lamps;
}

Showroom AddShowroom(Scene& scene, RectTransform& window) {
    const Quat facing = AngleAxis(kFacingCamera, kUp);
    // Solved backwards: the soles plus the turned fist offset give `spnPos`, so the offered fist
    // meets the weapon there. Moving the fighter alone would part the two.
    const Vec3 soles = WeaponPreview::spnPos - facing * show_layer::kOfferingFist;

    GameObject& set = scene.Create("Showroom", soles);
    Framing framing = kWholeFigure;
    framing.center += soles;
    GameObject& camera = AddFramingCamera(scene, window, framing);
    camera.SetParent(&set);
    auto& light = set.Add<Atmosphere>(Sky{.sun = {-0.45f, 0.9f, -0.85f}});
    light.shadowFocus = soles;
    light.shadowRadius = 6;
    AddSunburst(set, window);
    AddSparkles(window);
    AddSolid(set, PodiumModel(kit::kBlue), {}, {{-1, -1, -1}, {1, 0, 1}});

    GameObject& fighter = scene.Spawn(PlayerPrefab(), {soles, facing});
    Brain& brain = *fighter.GetInChildren<Brain>();
    brain.Owner().Add<Showman>();

    SkinApplier& applier = AddSkinAppliers(scene);
    applier.InMenu = true;
    applier._playerBrain = brain;
    return {set, camera, fighter, applier};
}

WeaponPreview& AddWeaponPreview(Scene& scene, const Showroom& showroom) {
    auto& preview = scene.Add<WeaponPreview>();
    preview.male_hand_rigidBody = SkinApplier::RightHandOf(showroom.fighter);
    const std::vector<int> ids = WeaponIds();
    for (size_t first = 0; first < ids.size(); first += kWeaponsPerSlice) {
        // `ids` is copied into the slice but `preview` is held by reference, so the component has
        // to live until the last slice has run.
        scene.WarmUp([&preview, ids, first] {
            for (size_t i = first; i < std::min(first + kWeaponsPerSlice, ids.size()); ++i)
                AddWaitingWeapon(preview.Owner(), ids[i]);
        });
    }
    return preview;
}

}  // namespace dustup
