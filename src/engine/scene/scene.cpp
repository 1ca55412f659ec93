/*
 * Queues a scene's building as tasks and runs them one slice at a time, the scene's own build
 * function first.
 */
#include "engine/scene/scene.h"

#include "engine/base/guard.h"

namespace dustup {

void Scene::WarmUp(std::function<void()> task) {
    if (awake) {
        task();
    } else {
        warmUps.push_back(std::move(task));
    }
}

SceneLoad::SceneLoad(const SceneDefinition& definition, int buildIndex)
    : scene(std::make_unique<Scene>(definition.name, buildIndex)) {
    scene->WarmUp([&sleeping = *scene, build = definition.build] { build(sleeping); });
}

float SceneLoad::Progress() const {
    if (IsReady()) return kReady;
    // With one slice run and two left this is 0.9 * 1 / 3 = 0.3. It falls back when a task queues
    // more.
    return kReady * static_cast<float>(slicesRun) / static_cast<float>(slicesRun + scene->warmUps.size());
}

void SceneLoad::RunSlice() {
    // Taken off the queue before it runs, since it may queue tasks itself.
    const std::function<void()> task = std::move(scene->warmUps.front());
    scene->warmUps.pop_front();
    ++slicesRun;
    Guarded(scene->Name(), task);
}

}  // namespace dustup
