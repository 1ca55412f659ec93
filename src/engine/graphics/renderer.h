#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/subsystem.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_hook.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/stage.h"

namespace dustup {

class Scene;

enum class RenderQuality {
    Fast,  ///< No multisampling, and a half-size shadow map with hard edges.
    Full,
};

/// Draws what the main camera sees, then the hooks' overlays, into a frame of the screen's size, and covers
/// what lies beside the screen's portrait frame with the backdrop.
/// Drawing changes nothing in the game, and nothing else here needs a graphics context.
class Renderer : public Subsystem<Renderer> {
public:
    /// Unset, it is Fast on a software renderer and Full elsewhere.
    std::optional<RenderQuality> quality;
    /// What a screen wider than its frame shows at the sides.
    Color backdrop{0, 0, 0, 1};

    Renderer();
    ~Renderer();

    /// The enabled components, which keep it up to date themselves.
    Stage& LiveStage() { return live; }

    /// Hooks draw in the order in which they were added.
    void AddHook(DrawHook& hook) { hooks.push_back(&hook); }
    void RemoveHook(DrawHook& hook) { std::erase(hooks, &hook); }

    /// Draws a frame. An OpenGL ES 3.0 context must be current from the first call until the renderer's end.
    void Draw();
    /// Copies the last frame into the window's back buffer.
    void Present() const;
    Bitmap ReadFrame() const;
    /// Counts all passes.
    gpu::Counts LastFrame() const { return lastFrame; }

    /// Has a loading scene compile the shaders that it needs, one kind of surface a frame, so that its first
    /// picture does not stall. It takes the same frames whether or not anything is being drawn.
    static void WarmUp(Scene& scene);

    /// For a `ModelHost`, during `DrawOverlay`: draws the models in and below `object` in studio light,
    /// within the scissor and in front of all that is there. Leaves another shader and state behind.
    void DrawModels(GameObject& object, const View& view);

private:
    struct Passes;

    const gpu::Target& WorkingTarget() const;
    void Rehearse(const Stage& stage);
    void DrawWorld(const Camera& camera, glm::ivec2 size, RenderQuality level);
    void CoverSides() const;

    Stage live;
    Stage hosted;
    std::vector<DrawHook*> hooks;
    std::unique_ptr<Passes> passes;  ///< Made by the first draw.
    gpu::Counts lastFrame;
};

}  // namespace dustup
