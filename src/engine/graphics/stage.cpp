/*
 * Walks object trees depth first and sorts their enabled components into four lists of raw
 * pointers, parents before children. The lists keep growing until `Clear`, so several objects or
 * scenes can be gathered into one stage.
 */
#include "engine/graphics/stage.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/drawables/drawable.h"
#include "engine/graphics/lighting/atmosphere.h"
#include "engine/graphics/lighting/point_light.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

template <class T>
void AddEnabled(GameObject& object, std::vector<T*>& list) {
    object.ForEach<T>([&](T& component) {
        if (component.IsEnabled()) list.push_back(&component);
    });
}

}  // namespace

void Stage::Gather(GameObject& object) {
    // Ends the walk for the whole branch, so active children of an inactive object are left out
    // too.
    if (!object.IsActiveSelf()) return;
    AddEnabled(object, drawables);
    AddEnabled(object, lights);
    AddEnabled(object, atmospheres);
    AddEnabled(object, cameras);
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i));
}

void Stage::Gather(Scene& scene) {
    for (int i = 0; i < scene.RootCount(); ++i) Gather(scene.RootAt(i));
}

void Stage::Clear() {
    drawables.clear();
    lights.clear();
    atmospheres.clear();
    cameras.clear();
}

}  // namespace dustup
