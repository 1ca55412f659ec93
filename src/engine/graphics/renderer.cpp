/*
 * Draws a frame in layers: the world with its glow, then the hooks' overlays, then the covered
 * sides, all into one working target. At full quality that is a multisampled target, resolved into
 * `frame` at the end; otherwise it is `frame` itself, so presenting and reading use `frame` either
 * way. The GPU side is made by the first `Draw`, and warm-up feeds sample drawables through the
 * same world pass to have their shaders compiled early.
 */
#include "engine/graphics/renderer.h"

#include <set>
#include <tuple>

#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/detail/glow_pass.h"
#include "engine/graphics/detail/stage_pass.h"
#include "engine/graphics/lighting/glow.h"
#include "engine/graphics/render_target.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

using TargetKind = gpu::Target::Kind;

/// As many drawables as it takes to use every shader that all of them would.
std::vector<Drawable*> OneOfEachKind(const std::vector<Drawable*>& drawables) {
    std::set<std::tuple<unsigned, bool, bool>> kinds;
    std::vector<Drawable*> samples;
    for (Drawable* drawable : drawables) {
        if (!drawable->mesh || !drawable->material) continue;
        const Material& material = *drawable->material;
        const unsigned features = ToonBrush().FeaturesOf(*drawable, material);
        // `emplace` tells whether the combination is new, so the first drawable of each is kept:
        // ten that agree in all three values give one sample.
        if (kinds.emplace(features, drawable->mesh->weights.empty(), material.transparent).second) {
            samples.push_back(drawable);
        }
    }
    return samples;
}

}  // namespace

struct Renderer::Passes {
    gpu::Target frame;
    gpu::Target multisampled;
    StagePass world;
    StagePass hosted;
    GlowPass glow;
};

// Defaulted here because `std::unique_ptr<Passes>` needs the full type, which the header only
// declares.
Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (!passes) return;
    // The passes hold GPU handles, so they go before the detach.
    passes.reset();
    gpu::Detach();
}

void Renderer::Draw() {
    if (!passes) {
        gpu::Attach();
        passes = std::make_unique<Passes>();
    }
    if (!quality) quality = gpu::IsSoftware() ? RenderQuality::Fast : RenderQuality::Full;

    gpu::TakeCounts();  // What was drawn between frames is no part of this one.

    const glm::ivec2 size(Screen::Get().Size());
    const bool smooth = quality == RenderQuality::Full;
    // Only the target that is drawn into needs depth, and at full quality that is `multisampled`.
    passes->frame.Configure(size, smooth ? TargetKind::Color : TargetKind::ColorAndDepth);
    if (smooth) passes->multisampled.Configure(size, TargetKind::Multisampled);

    const gpu::TargetScope scope(WorkingTarget());
    gpu::ClearColor(Sky{}.zenith);
    gpu::ClearDepth();
    if (const Camera* camera = Camera::Main()) DrawWorld(*camera, size, *quality);
    for (DrawHook* hook : hooks) {
        hook->DrawOverlay(size);
        // A scissor left behind by one hook would clip the next.
        gpu::SetScissor(std::nullopt);
    }
    CoverSides();
    if (smooth) passes->multisampled.CopyTo(passes->frame);
    lastFrame = gpu::TakeCounts();
}

void Renderer::WarmUp(Scene& scene) {
    scene.WarmUp([&scene] {
        Stage whole;
        whole.Gather(scene);
        for (Drawable* sample : OneOfEachKind(whole.drawables)) {
            Stage rehearsal = whole;
            rehearsal.drawables = {sample};
            // Captured by value, since `whole` ends with the outer job.
            scene.WarmUp([rehearsal] { Get().Rehearse(rehearsal); });
        }
    });
}

const gpu::Target& Renderer::WorkingTarget() const {
    return quality == RenderQuality::Full ? passes->multisampled : passes->frame;
}

void Renderer::Rehearse(const Stage& stage) {
    if (!passes) return;
    // Drivers finish compiling only at a real draw into the real target. One pixel of it will do.
    const gpu::TargetScope scope(WorkingTarget());
    gpu::SetScissor(gpu::PixelRect{.size = {1, 1}});
    // There is no real view here, so culling is off, or the sample might be skipped.
    passes->world.Draw(stage, {}, {.quality = *quality, .cull = false});
    gpu::SetScissor(std::nullopt);
    gpu::TakeCounts();
}

void Renderer::DrawWorld(const Camera& camera, glm::ivec2 size, RenderQuality level) {
    const View view = camera.ViewFor(size);
    passes->world.Draw(live, view, {.quality = level, .skipHosted = true});
    for (DrawHook* hook : hooks) hook->DrawBehindWorld(view);
    for (DrawHook* hook : hooks) hook->DrawInWorld(view);

    // Comes after the world pass, which it is handed, and before the overlays, which it therefore
    // leaves alone.
    const Glow* glow = camera.Owner().Get<Glow>();
    if (glow && glow->IsEnabled()) passes->glow.Draw(*glow, passes->world, size);
}

/// The world and the overlays are drawn across the whole screen, so that whatever overhangs the frame, a
/// tween from off-screen or a wide shot, is cut off at its edges as it would be on a phone.
void Renderer::CoverSides() const {
    const Screen& screen = Screen::Get();
    const glm::ivec2 size(screen.Size());
    const glm::ivec2 frameMin(screen.FrameMin());
    const glm::ivec2 frameMax(screen.FrameMax());
    if (frameMin.x <= 0 && frameMax.x >= size.x) return;
    // On a screen 1920 wide with the frame from 600 to 1320, the strips are 0 to 600 and 1320 to
    // 1920. The scissor confines each clear to its strip.
    for (const gpu::PixelRect& side :
         {gpu::PixelRect{.size = {frameMin.x, size.y}},
          gpu::PixelRect{.origin = {frameMax.x, 0}, .size = {size.x - frameMax.x, size.y}}}) {
        gpu::SetScissor(side);
        gpu::ClearColor(backdrop);
    }
    gpu::SetScissor(std::nullopt);
}

// Refills `hosted` on each call. The hooks run even when no models are found, so an object that
// has only effects is still drawn.
void Renderer::DrawModels(GameObject& object, const View& view) {
    hosted.Clear();
    hosted.Gather(object);
    if (!hosted.drawables.empty()) {
        gpu::ClearDepth();
        passes->hosted.Draw(hosted, view, {.quality = RenderQuality::Fast});
    }
    for (DrawHook* hook : hooks) hook->DrawOnHost(object, view);
}

void Renderer::Present() const { passes->frame.CopyToWindow(); }

Bitmap Renderer::ReadFrame() const { return passes->frame.Read(); }

}  // namespace dustup
