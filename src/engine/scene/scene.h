#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dustup {

/// A tree of objects that is loaded and thrown away as one. It is built asleep: no callback runs, and no
/// search finds anything in it, until it becomes the active scene.
class Scene final : public Tracked {
public:
    static constexpr int kNoBuildIndex = -1;

    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    bool IsAwake() const { return awake; }

    GameObject& Create(std::string objectName, Vec3 position = kZero, Quat rotation = kNoRotation) {
        return GameObject::Create(std::move(objectName), *this, nullptr, position, rotation);
    }

    /// In a scene that is awake, the creation callbacks run once the whole prefab is built.
    GameObject& Spawn(const Prefab& prefab, const Placement& placement = {}) {
        return GameObject::Spawn(prefab, placement, *this, nullptr);
    }

    /// A new object that is named after its one component.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Create(std::string(TypeName<T>())).template Add<T>(std::forward<Args>(args)...);
    }

    /// Puts slow work off to a frame of its own while the scene loads. Tasks run in order, still asleep, and
    /// may add objects and more tasks. In a scene that is awake the task runs at once.
    void WarmUp(std::function<void()> task);

    int RootCount() const { return static_cast<int>(roots.size()); }
    GameObject& RootAt(int index) const { return *roots.at(index); }

private:
    friend class GameObject;
    friend class SceneLoad;
    friend class World;

    std::string name;
    int buildIndex;
    GameObject::List roots;
    std::deque<std::function<void()>> warmUps;
    bool awake = false;
};

/// A scene as the game lists it. Its place in the list is its build index.
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

/// A scene on its way in. It is built and warmed a slice a frame, and replaces the active scene at the start
/// of the first frame in which it is ready and allowed to. It is gone from then on.
class SceneLoad : public Tracked {
public:
    /// The progress at which nothing is left but to activate the scene.
    static constexpr float kReady = 0.9f;

    SceneLoad(const SceneDefinition& definition, int buildIndex);

    bool allowActivation = true;

    int BuildIndex() const { return scene->BuildIndex(); }
    float Progress() const;
    bool IsReady() const { return scene->warmUps.empty(); }

private:
    friend class World;

    void RunSlice();

    std::unique_ptr<Scene> scene;
    int slicesRun = 0;
};

}  // namespace dustup
