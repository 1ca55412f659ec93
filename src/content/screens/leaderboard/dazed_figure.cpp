#include "content/screens/leaderboard/dazed_figure.h"

#include "content/effects/fight_effects.h"
#include "content/layers.h"
#include "content/skins/fighter_body.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/modelling/shapes.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/platform/screen.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/scene/world.h"
#include "game/fighters/brain/body_markers.h"
#include "game/menus/home/home_screen_fall.h"

namespace dustup {
namespace {

constexpr float kCanvasUnitsPerUnit = 88;
constexpr float kCameraDistance = 30;
const Quat kGaze = Euler(16, 180, 0);  // A fighter that has straightened up faces +z.

void BuildPodium(GameObject& podium) {
    const Model top = Cylinder(4, 0.5f, 0.15f).Matte(0x66CBFF).At(0, -0.25f, 0);
    const Model ring = Ring(3.1f, 3.35f).Decal(0xB8E8FF).At(0, 0.02f, 0);
    podium.Add<MeshRenderer>((top + ring).ToMesh());
    podium.Add<BoxCollider>(Vec3(20, 2, 20), kDown);
    podium.SetLayer(kGroundLayer);
}

void BuildFigure(GameObject& top) {
    const FighterRig rig = BuildFighterRig(top, Physique::Male);
    rig.BoneObject(Bone::Head).Add<HeadFinder>();
    AddFighterBody(rig);

    auto& fall = top.Add<HomeScreenFall>();
    fall.master = rig.muscles;
    fall.p = rig.character;
    fall.stunVfx = AddStunEffect(rig.BoneObject(Bone::Head).CreateChild("Stars", kUp));
    fall.stunVfx->playOnAwake = true;
    rig.puppet.onGetUp.Subscribe(&fall, &HomeScreenFall::OnGetup);
}

/// Sets the stage, and aims a camera so that the scene's origin appears at this object on the canvas.
class FigureStage : public Component {
public:
    void OnCreate() override {
        ActiveScene().Spawn({"Podium", BuildPodium});
        ActiveScene().Spawn({"Figure", BuildFigure});
        camera = ActiveScene().Create("Figure Camera", kZero, kGaze).Add<Camera>();
        camera->orthographic = true;
    }

    void Update() override {
        const float pixelsPerUnit = kCanvasUnitsPerUnit * Canvas::PixelsPerUnit();
        const Vec2 middle = Screen::Get().Size() / 2.f;
        camera->orthographicSize = middle.y / pixelsPerUnit;
        camera->Owner().SetPosition(kGaze *
                                    Vec3((middle - Vec2(Position())) / pixelsPerUnit, -kCameraDistance));
    }

private:
    Ref<Camera> camera;
};

}  // namespace

void AddDazedFigure(kit::Under parent, const Place& place) {
    kit::AddWidget<FigureStage>(parent, "Figure Stage", place);
}

}  // namespace dustup
