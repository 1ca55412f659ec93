#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/transform.h"
#include "engine/scene/layer.h"
#include "engine/scene/prefab.h"

namespace dustup {

class Component;
class Scene;
struct ComponentType;

/// A named place in a scene's tree. It owns its children and its components, which do everything else.
/// Include component.h rather than this file: the templates are defined there.
class GameObject final : public Tracked {
public:
    /// Objects are made by `Scene::Create`, `CreateChild` and the `Spawn` operations.
    GameObject(std::string name, Scene& scene, GameObject* parent);
    ~GameObject();

    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    // --- Life ---

    /// Active means that it and all its ancestors are switched on, in a scene that is awake.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }

    /// Runs the components' callbacks at once. Switching off ends their routines.
    void SetActive(bool on);

    /// Takes effect at the end of the frame, with everything below it.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    /// Makes it a root that outlives its scene.
    void KeepAcrossScenes();

    // --- Tree ---

    GameObject& CreateChild(std::string childName, Vec3 localPosition = kZero,
                            Quat localRotation = kNoRotation);
    GameObject& SpawnChild(const Prefab& prefab, const Placement& placement = {});

    /// Builds the prefab that this object was spawned from again, as its last sibling and in the same place.
    /// What has happened to this object since is not copied.
    GameObject& Copy(bool startActive = true);

    Scene& OwningScene() const { return *scene; }
    GameObject* Parent() const { return parent; }
    GameObject& Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }
    GameObject& LastChild() const { return Child(ChildCount() - 1); }

    /// The children as they are now, safe to walk while the tree changes. It allocates.
    std::vector<GameObject*> Children() const;
    GameObject* FindChild(std::string_view childName) const;

    /// True for the ancestor itself too.
    bool IsAtOrUnder(const GameObject& ancestor) const;

    enum class Keep { WorldPose, LocalPose };

    /// Makes it the last child of `newParent`, or a root of the active scene for none.
    void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // --- Pose ---

    const Transform& LocalTransform() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalTransform(const Transform& transform);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Transform& WorldTransform() const {
        if (worldStale) RefreshWorld();
        return world;
    }
    Vec3 Position() const { return WorldTransform().position; }
    Quat Rotation() const { return WorldTransform().rotation; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// Moves it in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }

    /// Turns it about an axis of its own.
    void Rotate(Vec3 localAxis, float degrees);

    /// A number that changes whenever the world pose has been touched, here or in an ancestor.
    uint32_t PoseStamp() const {
        WorldTransform();
        return poseStamp;
    }

    /// Sets the world pose as the result of a physics step. Unlike the other setters, which jump, it is
    /// drawn as a motion from the pose before.
    void SetSimulatedPose(Vec3 position, Quat rotation);

    /// Local to world as it is drawn in this frame, between two physics steps.
    const Mat4& DrawMatrix() const;

    // --- Components ---

    /// On an active object the creation callback runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args);

    /// The first component that is a `T`, enabled or not. `T` may be an interface.
    template <class T>
    T* Get() const;

    /// For a component that must be there. Throws if it is not.
    template <class T>
    T& Require() const;

    template <class T>
    T& GetOrAdd();

    /// Calls `visit(T&)` on each of this object's components that is a `T`.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const;

    /// Searches this object and then its ancestors.
    template <class T>
    T* GetInParents() const;

    /// Below the object that is asked, a search passes over what is switched off unless told otherwise.
    enum class Search { Active, All };

    /// These search this object and then its descendants, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const;
    template <class T>
    RefList<T> GetAllInChildren(Search search = Search::Active) const;
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, Search search = Search::Active) const;

    /// Whether a component of exactly this class is here.
    bool Has(const ComponentType& type) const;

private:
    friend class Scene;
    friend class World;

    using List = std::vector<std::unique_ptr<GameObject>>;

    static GameObject& Create(std::string name, Scene& scene, GameObject* parent, Vec3 position,
                              Quat rotation);
    static GameObject& Spawn(const Prefab& prefab, const Placement& placement, Scene& scene,
                             GameObject* parent);

    List& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void MoveTo(Scene& newScene, GameObject* newParent, Keep keep);
    void AdoptScene(Scene& newScene);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    [[noreturn]] void ThrowMissing(std::string_view typeName) const;

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    void RefreshWorld() const;
    void InvalidatePose();

    Scene* scene;
    GameObject* parent;
    List children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<Prefab> source;

    Transform local;
    Vec3 positionBeforeStep = kZero;  ///< Local, and equal to `local` unless physics moved it last.
    Quat rotationBeforeStep = kNoRotation;
    uint64_t simulatedStep = 0;
    mutable Transform world;
    mutable Mat4 drawMatrix;
    mutable uint64_t drawnFrame = 0;  ///< The frame that `drawMatrix` is good for; 0 for none.
    mutable uint32_t poseStamp = 0;
    mutable bool worldStale = true;  ///< If set here, it is set in every descendant.

    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool building = false;  ///< Its prefab is running, so it sleeps.
    bool doomed = false;
};

}  // namespace dustup
