#pragma once

#include "engine/graphics/cameras/view.h"

namespace dustup {

class GameObject;

/// Draws things that are not meshes into the frame; see `Renderer::AddHook`. Each sets the state it needs.
class DrawHook {
public:
    virtual ~DrawHook() = default;

    /// Called after the scene's meshes, with their depth in place: first this of every hook, then the next.
    virtual void DrawBehindWorld(const View& /*view*/) {}
    virtual void DrawInWorld(const View& /*view*/) {}

    /// Called last, over the finished scene, also when there is no camera.
    virtual void DrawOverlay(glm::ivec2 /*screenSize*/) {}

    /// Called by `Renderer::DrawModels`, after the meshes in and below `object`.
    virtual void DrawOnHost(GameObject& /*object*/, const View& /*view*/) {}
};

/// Mix this into a component that draws the models below its object itself, with `Renderer::DrawModels`.
/// The camera leaves them out.
class ModelHost {
public:
    virtual ~ModelHost() = default;
};

}  // namespace dustup
