/*
 * Sends two clouds along a path by turns. The original works out the path, makes a hidden twin at
 * its start and sets off from where it was placed. A cloud that reaches its target drifts on while
 * it fades out, then sets its twin going, hides and returns to the start. There it waits until the
 * twin has faded out in turn.
 */
#include "game/levels/scenery/env_cloud.h"

#include "engine/base/random.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "game/levels/scenery/clouds_control.h"

namespace dustup {
namespace {

constexpr int kShapesInUse = 3;
constexpr float kSlowestShareOfWind = 0.7f;
constexpr float kFastestShareOfWind = 0.9f;
constexpr float kWidestShift = 40;

}  // namespace

void EnvCloud::OnCreate() {
    control = Owner().GetInParents<CloudsControl>();
    meshRenderer = Require<MeshRenderer>();
}

void EnvCloud::OnStart() {
    if (!original) return;
    CreatePath();
    CreateClone();
    SoarInWind();
}

void EnvCloud::CreatePath() {
    // With a distance of 80, a `startPosMinus` of 20 and the wind along x, a cloud placed at x = 0
    // gets a path from -60 to 80.
    startPos = Position() - moveDir * (control->distanceToTravel - control->startPosMinus);
    targetPos = Position() + moveDir * control->distanceToTravel;
}

void EnvCloud::CreateClone() {
    EnvCloud& twin = Owner().Copy().Require<EnvCloud>();
    samePathCloud = twin;
    twin.samePathCloud = this;
    twin.moveDir = moveDir;
    twin.startPos = startPos;
    twin.targetPos = targetPos;
    twin.Owner().SetPosition(startPos);
    twin.meshRenderer->SetEnabled(false);
    twin.SetFaded();
}

void EnvCloud::SoarInWind() {
    // A cloud that is already visible keeps its shape and skips the fade-in.
    if (!meshRenderer->IsEnabled()) {
        // Of five meshes the first three are used; of two, both.
        const int shapes = std::min(kShapesInUse, static_cast<int>(control->CloudsMeshes.size()));
        meshRenderer->mesh = control->CloudsMeshes[EffectRandom().Range(0, shapes)];
        meshRenderer->SetEnabled(true);
        StartRoutine(Fade(false, nullptr));
    }
    DriftTo(targetPos).OnComplete([this] { OnPathComplete(); });
}

Routine EnvCloud::Fade(bool out, std::function<void()> callBack) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it is elapsed time, not a count.
    for (float progress = 0; progress <= 1; progress += Time::Delta() * control->cloudFadeSpeed) {
        SetOpacity(out ? 1 - progress : progress);
        co_await NextFrame();
    }
    // The loop can end just short of 1, so the final opacity is set exactly. At a `cloudFadeSpeed`
    // of 0.5 the fade takes two seconds.
    SetOpacity(out ? 0 : 1);
    if (callBack) callBack();
}

void EnvCloud::OnPathComplete() {
    // This stretch has no completion step: it keeps the cloud moving during the fade, and
    // OnFadeOutComplete cancels it.
    DriftTo(Position() + moveDir * control->distanceToTravel);
    StartRoutine(Fade(true, [this] { OnFadeOutComplete(); }));
}

void EnvCloud::OnFadeOutComplete() {
    // Otherwise the leftover drift would go on moving the cloud after it is put back at the start.
    CancelTweens(Owner());
    samePathCloud->SoarInWind();
    meshRenderer->SetEnabled(false);
    // Comes before the move back, because ShiftPath measures a new target from where the cloud
    // faded out. The twin's path is not touched.
    if (control->randomStartPos) ShiftPath();
    Owner().SetPosition(startPos);
}

Tween& EnvCloud::DriftTo(Vec3 position) {
    // Each stretch draws its own speed. At a share of 0.8 and a wind of 1, 80 units take 100
    // seconds.
    const float speed = control->speed * EffectRandom().Range(kSlowestShareOfWind, kFastestShareOfWind);
    return StartTween(Distance(Position(), position) / speed).MoveTo(position);
}

void EnvCloud::ShiftPath() {
    // Up to 40 units either way, added to the last start, so the shifts build up from lap to lap.
    startPos.x += EffectRandom().InsideUnitSphere().x * kWidestShift;
    if (EffectRandom().Chance(0.5f)) {
        targetPos = Position() + moveDir * control->distanceToTravel;
    } else if (control->randomTargetPos) {
        targetPos = Position() + moveDir;
    }
    targetPos.x = startPos.x;
}

void EnvCloud::SetOpacity(float opacity) {
    // The normal alpha is the ceiling: 0.8 at half opacity gives 0.4.
    meshRenderer->block.SetColor("_Color", normalColor.WithAlpha(normalColor.a * opacity));
}

}  // namespace dustup
