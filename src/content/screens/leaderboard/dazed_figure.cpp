/*
 * Shows the player's fighter as a ragdoll in the 3D scene, framed by a camera that follows a
 * rectangle of the user interface. AddDazedFigure creates the stage widget and gives OwnFigure a
 * callback that dresses it. The stage spawns its podium and camera once, in OnCreate, while Wear
 * replaces the whole figure for each skin id it receives. HomeScreenFall gets the muscles, the
 * character and the stun effect, and is told by the puppet when the fighter gets up.
 */
#include "content/screens/leaderboard/dazed_figure.h"

#include "content/effects/fight_effects.h"
#include "content/layers.h"
#include "content/screens/shop/framing_camera.h"
#include "content/skins/fighter_body.h"
#include "content/skins/skin_appliers.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/modelling/shapes.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/scene/world.h"
#include "game/economy/skins/own_figure.h"
#include "game/fighters/brain/body_markers.h"
#include "game/menus/home/home_screen_fall.h"

namespace dustup {
namespace {

/// Round the feet. A fighter that has straightened up faces +z.
constexpr Framing kFraming{.center = kZero, .size = {8, 8}, .pitch = 16, .yaw = 180};

// The top surface lies at y = 0, where the framing is centred: the disc is 0.5 high and centred at
// -0.25. The ring is raised by 0.02 so that it does not coincide with that surface. The collider
// is 2 high and centred 1 below, so its top is at 0 too, but it reaches well past the visible
// disc.
void BuildPodium(GameObject& podium) {
    const Model top = Cylinder(4, 0.5f, 0.15f).Matte(0x66CBFF).At(0, -0.25f, 0);
    const Model ring = Ring(3.1f, 3.35f).Decal(0xB8E8FF).At(0, 0.02f, 0);
    podium.Add<MeshRenderer>((top + ring).ToMesh());
    podium.Add<BoxCollider>(Vec3(20, 2, 20), kDown);
    podium.SetLayer(kGroundLayer);
}

void BuildFigure(GameObject& top, int skinId) {
    const SkinArt& art = SkinArt::CloseUpOf(skinId);
    // The skeleton has to match the build the costume was made for, so the skin is looked up
    // before the rig is built.
    const bool female = art.costume.build == BodyBuild::Female;
    const FighterRig rig = BuildFighterRig(top, female ? Physique::Female : Physique::Male);
    rig.BoneObject(Bone::Head).Add<HeadFinder>();
    AddFighterBody(rig, art);
    AddWornPieces(rig, art);

    auto& fall = top.Add<HomeScreenFall>();
    fall.master = rig.muscles;
    fall.p = rig.character;
    // The stars hang from a child of the head bone, one unit up, and so travel with the head as it
    // falls.
    fall.stunVfx = AddStunEffect(rig.BoneObject(Bone::Head).CreateChild("Stars", kUp));
    fall.stunVfx->playOnAwake = true;
    rig.puppet.onGetUp.Subscribe(&fall, &HomeScreenFall::OnGetup);
}

/// The figure is the player's own fighter, and falls anew in another skin after a change.
class FigureStage : public Component {
public:
    void OnCreate() override {
        ActiveScene().Spawn({"Podium", BuildPodium});
        AddFramingCamera(ActiveScene(), Require<RectTransform>(), kFraming);
    }

    // The old figure is destroyed first, so two ragdolls never share the podium on purpose; on the
    // first call there is none. The skin id is captured by value, so the builder does not depend
    // on this call's argument.
    void Wear(int skinId) {
        if (figure) figure->Destroy();
        figure = ActiveScene().Spawn({"Figure", [skinId](GameObject& top) { BuildFigure(top, skinId); }});
    }

private:
    Ref<GameObject> figure;
};

}  // namespace

void AddDazedFigure(kit::Under parent, const Place& place) {
    auto& stage = kit::AddWidget<FigureStage>(parent, "Figure Stage", place);
    // OwnFigure sits on the same object as the stage, so the captured reference and the callback
    // belong to one owner.
    stage.Owner().Add<OwnFigure>().wear = [&stage](int skinId) { stage.Wear(skinId); };
}

}  // namespace dustup
