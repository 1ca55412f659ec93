/*
 * Keeps a tree in which an object is owned by its parent's child list or by its scene's roots.
 * Activity and pose both flow downwards: a switch sets the flags of the branch and then runs the
 * callbacks in one batch, while a move only marks world poses stale, to be recomputed when read.
 * The tree operations share Siblings and Detach, which go by `parent` and `scene`, so it matters
 * when those fields change. A physics step also keeps the pose before it, and DrawMatrix blends
 * the two.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace dustup {

GameObject::GameObject(std::string name, Scene& scene, GameObject* parent)
    : name(std::move(name)), scene(&scene), parent(parent) {}

// Defined here, where Component is a complete type, as destroying the `unique_ptr`s to it
// requires.
GameObject::~GameObject() = default;

// --- Life ---

GameObject& GameObject::Create(std::string name, Scene& scene, GameObject* parent, Vec3 position,
                               Quat rotation) {
    auto owned = std::make_unique<GameObject>(std::move(name), scene, parent);
    GameObject& object = *owned;
    object.Siblings().push_back(std::move(owned));
    object.SetLocalTransform({position, rotation});
    object.RefreshActive();
    return object;
}

GameObject& GameObject::Spawn(const Prefab& prefab, const Placement& placement, Scene& scene,
                              GameObject* parent) {
    if (!prefab) throw std::logic_error("spawned an empty prefab");

    GameObject& object = Create(prefab.name, scene, parent, placement.position, placement.rotation);
    object.source = std::make_unique<Prefab>(prefab);
    // This holds `active` down while the prefab builds. Components attached now, and those of
    // nested children, are created by the RefreshActive at the end, when the whole branch can be
    // found.
    object.building = true;
    object.SetActive(placement.active);
    prefab.build(object);
    object.building = false;
    object.RefreshActive();
    return object;
}

GameObject& GameObject::CreateChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    return Create(std::move(childName), *scene, this, localPosition, localRotation);
}

GameObject& GameObject::SpawnChild(const Prefab& prefab, const Placement& placement) {
    return Spawn(prefab, placement, *scene, this);
}

GameObject& GameObject::Copy(bool startActive) {
    if (!source) throw std::logic_error(fmt::format("\"{}\" cannot be copied: it has no prefab", name));

    GameObject& copy = Spawn(*source, {local.position, local.rotation, startActive}, *scene, parent);
    copy.SetLocalScale(local.scale);
    return copy;
}

void GameObject::SetActive(bool on) {
    activeSelf = on;
    RefreshActive();
}

void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    World::RefreshInOrder(affected);
}

/// Sets the flags of the whole branch before any callback runs, so that callbacks find each other.
void GameObject::SpreadActive(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && !building && (parent ? parent->active : scene->IsAwake());
    // All that a child takes from above is `parent->active`, so no change here means none below. A
    // child that is itself switched off also ends the walk here when its parent wakes.
    if (active == shouldBeActive) return;
    active = shouldBeActive;

    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActive(affected);
}

void GameObject::Destroy() {
    if (std::exchange(doomed, true)) return;
    World::Get().DestroyLater(*this);
}

void GameObject::KeepAcrossScenes() { MoveTo(World::Get().PersistentScene(), nullptr, Keep::WorldPose); }

// --- Tree ---

GameObject& GameObject::Root() { return parent ? parent->Root() : *this; }

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

bool GameObject::IsAtOrUnder(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsAtOrUnder(ancestor));
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsAtOrUnder(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot become its own ancestor", name));
    }

    Scene& topLevel = scene->IsAwake() ? ActiveScene() : *scene;
    MoveTo(newParent ? *newParent->scene : topLevel, newParent, keep);
}

void GameObject::MoveTo(Scene& newScene, GameObject* newParent, Keep keep) {
    // Read before anything changes: the world pose depends on the old parent, and Detach finds the
    // old list through `parent` and `scene`. Both fields must be new before Siblings is asked
    // where to insert.
    const Transform pose = WorldTransform();
    std::unique_ptr<GameObject> owned = Detach();
    parent = newParent;
    AdoptScene(newScene);
    Siblings().push_back(std::move(owned));

    if (keep == Keep::LocalPose) {
        InvalidatePose();
    } else {
        SetLocalTransform(parent ? parent->WorldTransform().ToLocal(pose) : pose);
    }
    RefreshActive();
}

void GameObject::AdoptScene(Scene& newScene) {
    // A branch shares one scene, so if this object is already there, its descendants are too.
    if (std::exchange(scene, &newScene) == &newScene) return;
    for (const auto& child : children) child->AdoptScene(newScene);
}

GameObject::List& GameObject::Siblings() const { return parent ? parent->children : scene->roots; }

int GameObject::SiblingIndex() const {
    const List& siblings = Siblings();
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& each) { return each.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::unique_ptr<GameObject> owned = Detach();
    List& siblings = Siblings();
    // The list is one shorter after Detach, and the clamp allows its end: among four siblings,
    // index 9 becomes 3 and puts the object last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(owned));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    List& siblings = Siblings();
    const auto self = siblings.begin() + SiblingIndex();
    std::unique_ptr<GameObject> owned = std::move(*self);
    siblings.erase(self);
    return owned;
}

// --- Pose ---

void GameObject::SetLocalTransform(const Transform& transform) {
    local = transform;
    // Moving the starting pose along makes this a jump: with both ends equal, DrawMatrix has
    // nothing to blend.
    positionBeforeStep = local.position;
    rotationBeforeStep = local.rotation;
    InvalidatePose();
}

void GameObject::SetLocalPosition(Vec3 position) {
    local.position = positionBeforeStep = position;
    InvalidatePose();
}

void GameObject::SetLocalRotation(Quat rotation) {
    local.rotation = rotationBeforeStep = rotation;
    InvalidatePose();
}

void GameObject::SetLocalScale(Vec3 scale) {
    local.scale = scale;
    InvalidatePose();
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldTransform().ToLocal(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void GameObject::Rotate(Vec3 localAxis, float degrees) {
    SetLocalRotation(glm::normalize(local.rotation * AngleAxis(degrees, localAxis)));
}

void GameObject::SetSimulatedPose(Vec3 position, Quat rotation) {
    const Transform before = local;
    SetPosition(position);
    SetRotation(rotation);
    // The setters have just moved the starting pose too, so it is put back. Going from x = 2 to x
    // = 4 leaves 2 here and 4 in `local`; at a step fraction of 0.25 the object is drawn at 2.5.
    positionBeforeStep = before.position;
    rotationBeforeStep = before.rotation;
    simulatedStep = Time::StepCount();
}

const Mat4& GameObject::DrawMatrix() const {
    WorldTransform();  // Keeps `worldStale` clear, so that the next move reaches `drawnFrame`.
    // One is added so that frame 0 is not mistaken for the 0 that means no matrix.
    const uint64_t frame = Time::FrameCount() + 1;
    if (drawnFrame == frame) return drawMatrix;
    drawnFrame = frame;

    Transform drawn = local;
    // The blend lasts only until the next step: once StepCount moves on, an object that physics
    // left alone is drawn at `local`.
    if (simulatedStep != 0 && simulatedStep == Time::StepCount()) {
        drawn.position = Lerp(positionBeforeStep, local.position, Time::StepFraction());
        drawn.rotation = Nlerp(rotationBeforeStep, local.rotation, Time::StepFraction());
    }
    drawMatrix = parent ? parent->DrawMatrix() * drawn.Matrix() : drawn.Matrix();
    return drawMatrix;
}

void GameObject::RefreshWorld() const {
    world = parent ? parent->WorldTransform() * local : local;
    worldStale = false;
    ++poseStamp;
}

void GameObject::InvalidatePose() {
    // A stale object has only stale descendants, because refreshing one refreshes its ancestors
    // first. The walk can therefore stop here, and repeated moves between reads cost little.
    if (std::exchange(worldStale, true)) return;
    drawnFrame = 0;
    for (const auto& child : children) child->InvalidatePose();
}

// --- Components ---

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->owner = this;
    component->type = &type;
    // Owner and type must be set by now, since Refresh reads both. The component is already in the
    // list when OnCreate runs, so Get can find it from there.
    components.emplace_back(std::move(component))->Refresh();
}

bool GameObject::Has(const ComponentType& type) const {
    // Compares type addresses, so a derived class does not count, unlike in Get.
    return std::any_of(components.begin(), components.end(), [&](auto& each) { return each->type == &type; });
}

void GameObject::ThrowMissing(std::string_view typeName) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, typeName));
}

}  // namespace dustup
