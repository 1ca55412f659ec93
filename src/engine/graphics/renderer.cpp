#include "engine/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/detail/glow_pass.h"
#include "engine/graphics/detail/stage_pass.h"
#include "engine/graphics/glow.h"
#include "engine/graphics/render_target.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace dustup {

using TargetKind = gpu::Target::Kind;

struct Renderer::Passes {
    gpu::Target frame;
    gpu::Target multisampled;
    StagePass world;
    StagePass hosted;
    GlowPass glow;
};

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (!passes) return;
    passes.reset();
    gpu::Detach();
}

void Renderer::Draw() {
    if (!passes) {
        gpu::Attach();
        passes = std::make_unique<Passes>();
    }
    if (!quality) quality = gpu::IsSoftware() ? RenderQuality::Fast : RenderQuality::Full;

    const glm::ivec2 size(Screen::Get().Size());
    const bool smooth = quality == RenderQuality::Full;
    passes->frame.Configure(size, smooth ? TargetKind::Color : TargetKind::ColorAndDepth);
    if (smooth) passes->multisampled.Configure(size, TargetKind::Multisampled);

    const gpu::TargetScope scope(smooth ? passes->multisampled : passes->frame);
    gpu::ClearColor(Sky{}.zenith);
    gpu::ClearDepth();
    if (const Camera* camera = Camera::Main()) DrawWorld(*camera, size, *quality);
    for (DrawHook* hook : hooks) {
        hook->DrawOverlay(size);
        gpu::SetScissor(std::nullopt);
    }
    if (smooth) passes->multisampled.CopyTo(passes->frame);
    lastFrame = gpu::TakeCounts();
}

void Renderer::DrawWorld(const Camera& camera, glm::ivec2 size, RenderQuality level) {
    const View view = camera.ViewFor(size);
    passes->world.Draw(live, view, {.quality = level, .skipHosted = true});
    for (DrawHook* hook : hooks) hook->DrawInWorld(view);

    const Glow* glow = camera.Owner().Get<Glow>();
    if (glow && glow->IsEnabled()) passes->glow.Draw(*glow, passes->world, size);
}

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
