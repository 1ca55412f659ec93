#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/subsystem.h"
#include "engine/scene/scene.h"

namespace dustup {

/// Holds the active scene, the objects that outlive scenes and the scene being loaded, and drives their
/// components' callbacks.
class World : public Subsystem<World> {
public:
    /// It starts with an empty scene that is awake.
    World();
    ~World();

    Scene& Active() const { return *active; }
    Scene& PersistentScene() const { return *persistent; }

    // --- Changing scene ---

    void SetSceneList(std::vector<SceneDefinition> list) { definitions = std::move(list); }
    int SceneCount() const { return static_cast<int>(definitions.size()); }
    bool HasScene(int buildIndex) const { return buildIndex >= 0 && buildIndex < SceneCount(); }

    const SceneDefinition& DefinitionOf(int buildIndex) const { return definitions.at(buildIndex); }

    /// `Scene::kNoBuildIndex` if no scene has that name.
    int BuildIndexOf(std::string_view sceneName) const;

    /// Starts loading, in place of any load under way. Throws if there is no such scene.
    SceneLoad& BeginLoad(int buildIndex);
    SceneLoad& BeginLoad(const SceneDefinition& definition, int buildIndex = Scene::kNoBuildIndex);

    /// Loads with no slices and no holding: the scene is active from the start of the next frame.
    void LoadAtOnce(int buildIndex);
    void LoadAtOnce(const SceneDefinition& definition, int buildIndex = Scene::kNoBuildIndex);

    /// Raised after the new scene's creation callbacks and before its start callbacks.
    Event<Scene&> sceneLoaded;

    // --- Searching: active objects only, the active scene's first, in scene order ---

    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (const Scene* scene : {active.get(), persistent.get()}) {
            for (int i = 0; i < scene->RootCount(); ++i) {
                if (scene->RootAt(i).IsActive()) scene->RootAt(i).ForEachInChildren<T>(visit);
            }
        }
    }

    GameObject* FindObject(std::string_view name) const;

    // --- The frame, as `Engine` runs it ---

    void AdvanceLoad();
    void RunStarts();
    void FixedUpdate();
    void Update();
    void DestroyDoomed();

    /// Destroys every object, with its callbacks. The engine does this while all its parts still stand.
    void Clear();

private:
    friend class Component;
    friend class GameObject;

    static void RefreshInOrder(std::vector<Component*>& components);
    static void Shutdown(GameObject& object);
    static void Empty(Scene& scene);

    void StartLater(Component& component);
    void DestroyLater(Component& component) { doomedComponents.push_back(component); }
    void DestroyLater(GameObject& object) { doomedObjects.push_back(object); }

    void Activate(std::unique_ptr<Scene> scene);
    void Start(Component& component);
    void SortStarts();

    std::vector<SceneDefinition> definitions;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    std::unique_ptr<SceneLoad> load;
    bool loadAtOnce = false;

    RefList<Component> awaitingStart;
    RefList<Component> starting;
    RefList<Component> updating;  ///< In the order in which they started.
    RefList<Component> fixedUpdating;
    RefList<Component> doomedComponents;
    RefList<GameObject> doomedObjects;
};

inline Scene& ActiveScene() { return World::Get().Active(); }

/// The first `T` on an active object, or null. A search walks the whole scene: keep what it finds.
template <class T>
T* FindInScene() {
    T* first = nullptr;
    World::Get().ForEach<T>([&](T& found) { first = first ? first : &found; });
    return first;
}

template <class T>
RefList<T> FindAllInScene() {
    RefList<T> all;
    World::Get().ForEach<T>([&](T& found) { all.push_back(found); });
    return all;
}

}  // namespace dustup
