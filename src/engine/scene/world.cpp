/*
 * Swaps scenes, starts and updates their components, and destroys what has been doomed. New
 * components wait in one list until RunStarts sorts and starts them, and only then do they join
 * the lists that Update and FixedUpdate walk. Destruction is put off in the same way until
 * DestroyDoomed, which runs the callbacks before anything is freed. Callbacks may add to several
 * of these lists, so the loops here either swap a list out first or check its size again.
 */
#include "engine/scene/world.h"

#include <stdexcept>

namespace dustup {
namespace {

// Searches depth first, a parent before its children. An inactive object hides its whole branch.
GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    if (object.name == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActive(object.Child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

World::World()
    : persistent(std::make_unique<Scene>("Persistent", Scene::kNoBuildIndex)),
      active(std::make_unique<Scene>("Empty", Scene::kNoBuildIndex)) {
    // These two never pass through Activate, which wakes every other scene.
    persistent->awake = true;
    active->awake = true;
}

// The callbacks run here, while the members that they may reach still exist.
World::~World() { Clear(); }

// --- Changing scene ---

int World::BuildIndexOf(std::string_view sceneName) const {
    for (int index = 0; index < SceneCount(); ++index) {
        // If two scenes share a name, the first in the list wins.
        if (definitions[index].name == sceneName) return index;
    }
    return Scene::kNoBuildIndex;
}

SceneLoad& World::BeginLoad(int buildIndex) {
    if (!HasScene(buildIndex)) throw std::out_of_range(fmt::format("there is no scene {}", buildIndex));
    return BeginLoad(definitions[buildIndex], buildIndex);
}

SceneLoad& World::BeginLoad(const SceneDefinition& definition, int buildIndex) {
    load = std::make_unique<SceneLoad>(definition, buildIndex);
    loadAtOnce = false;
    return *load;
}

void World::LoadAtOnce(int buildIndex) {
    BeginLoad(buildIndex);
    // Set after BeginLoad, which clears it for an ordinary load.
    loadAtOnce = true;
}

void World::LoadAtOnce(const SceneDefinition& definition, int buildIndex) {
    BeginLoad(definition, buildIndex);
    loadAtOnce = true;
}

// An ordinary load runs one slice a call and activates in a later call: with three tasks, the
// fourth call at the earliest. A load at once runs all its slices and activates in the same call.
void World::AdvanceLoad() {
    if (!load) return;
    while (loadAtOnce && !load->IsReady()) load->RunSlice();

    if (!load->IsReady()) {
        load->RunSlice();
    } else if (load->allowActivation) {
        std::unique_ptr<Scene> scene = std::move(load->scene);
        // Cleared before Activate, whose callbacks may begin another load; clearing it afterwards
        // would throw that one away.
        load.reset();
        Activate(std::move(scene));
    }
}

void World::Activate(std::unique_ptr<Scene> scene) {
    // The old scene is emptied while it is still the active one, so its last callbacks can still
    // search it.
    Empty(*active);
    active = std::move(scene);
    active->awake = true;

    // Gathered from all the roots before any is refreshed, so that creation order holds across the
    // whole scene and not just within one root.
    std::vector<Component*> woken;
    for (const auto& root : active->roots) root->SpreadActive(woken);
    RefreshInOrder(woken);
    sceneLoaded.Raise(*active);
}

GameObject* World::FindObject(std::string_view name) const {
    for (const Scene* scene : {active.get(), persistent.get()}) {
        for (const auto& root : scene->roots) {
            if (GameObject* found = FindActive(*root, name)) return found;
        }
    }
    return nullptr;
}

// --- Callbacks ---

void World::RefreshInOrder(std::vector<Component*>& components) {
    // Components with the same order keep the order in which they were gathered.
    std::stable_sort(components.begin(), components.end(),
                     [](Component* a, Component* b) { return a->type->createOrder < b->type->createOrder; });
    for (Component* component : components) component->Refresh();
}

void World::StartLater(Component& component) {
    // The flag keeps a component from being queued twice; Start clears it.
    if (!std::exchange(component.awaitingStart, true)) awaitingStart.push_back(component);
}

void World::RunStarts() {
    // What a start callback makes or switches on starts in a batch of its own, after this one.
    while (!awaitingStart.empty()) {
        // Leaves `awaitingStart` empty to collect newcomers, so the batch being walked does not
        // grow.
        starting.swap(awaitingStart);
        SortStarts();
        for (const Ref<Component>& component : starting) Start(*component);
        starting.clear();
    }
}

void World::SortStarts() {
    // Some may have been destroyed while they waited.
    std::erase_if(starting, [](const Ref<Component>& component) { return !component; });
    if (starting.size() < 2) return;

    // ForEach numbers from 1 and skips inactive objects, so components it doesn't reach keep 0 and
    // sort ahead of the others with their start order.
    for (const Ref<Component>& component : starting) component->sceneOrder = 0;
    int place = 0;
    ForEach<Component>([&](Component& component) { component.sceneOrder = ++place; });
    std::stable_sort(starting.begin(), starting.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        // Start order decides first and place in the scene breaks ties: order 0 at place 7 comes
        // before order 10 at place 2.
        return std::pair(a->type->startOrder, a->sceneOrder) < std::pair(b->type->startOrder, b->sceneOrder);
    });
}

void World::Start(Component& component) {
    // Cleared even if the component is no longer live, so that it can be queued again later.
    component.awaitingStart = false;
    if (!component.live) return;

    component.started = true;
    // Joining the lists only here means that no component is updated before it has started.
    if (component.type->updates) updating.push_back(component);
    if (component.type->fixedUpdates) fixedUpdating.push_back(component);
    component.Call(&Component::OnStart);
}

void World::FixedUpdate() {
    for (Component* component : fixedUpdating) {
        // A destroyed component reads as null until DestroyDoomed drops its entry. One that is not
        // live is skipped but keeps its place.
        if (component && component->live) component->Call(&Component::FixedUpdate);
    }
}

void World::Update() {
    for (Component* component : updating) {
        if (component && component->live) component->Call(&Component::Update);
    }
}

// --- Destruction ---

void World::Shutdown(GameObject& object) {
    // In reverse creation order, so that the game's components go while the engine's still work.
    std::vector<Component*> components;
    // Collected before any callback runs, because callbacks may change the tree that is being
    // walked.
    object.ForEachInChildren<Component>([&](Component& each) { components.push_back(&each); },
                                        GameObject::Search::All);
    std::stable_sort(components.begin(), components.end(),
                     [](Component* a, Component* b) { return a->type->createOrder > b->type->createOrder; });
    // The walk below reaches these components a second time, so Component::Shutdown has to put up
    // with repeated calls.
    for (Component* component : components) component->Shutdown();

    // Those callbacks may have added to the branch.
    object.ForEachInChildren<Component>([](Component& each) { each.Shutdown(); }, GameObject::Search::All);
}

void World::Empty(Scene& scene) {
    // Everything hears of its end while everything else still exists. A callback may add roots.
    for (int i = 0; i < scene.RootCount(); ++i) Shutdown(scene.RootAt(i));
    scene.roots.clear();
}

void World::DestroyDoomed() {
    // A destruction callback may doom more.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // The size is read again each time round, so a component doomed by one of these callbacks
        // is handled in this same pass.
        for (size_t i = 0; i < doomedComponents.size(); ++i) {
            Component* component = doomedComponents[i];
            // Null if it was doomed twice or has already gone along with its object.
            if (!component) continue;
            component->Shutdown();
            std::erase_if(component->owner->components, [&](auto& each) { return each.get() == component; });
        }
        doomedComponents.clear();

        for (size_t i = 0; i < doomedObjects.size(); ++i) {
            GameObject* object = doomedObjects[i];
            if (!object) continue;
            // The whole branch gets its callbacks before the object leaves the tree.
            Shutdown(*object);
            object->Detach();
        }
        doomedObjects.clear();
    }

    // Dead entries are dropped here and not in Update or FixedUpdate, where erasing would upset
    // the loop.
    for (RefList<Component>* list : {&updating, &fixedUpdating}) {
        std::erase_if(*list, [](const Ref<Component>& component) { return !component; });
    }
}

void World::Clear() {
    load.reset();
    // Repeats because a callback in one scene may add roots to the other after that one was
    // emptied.
    while (active->RootCount() + persistent->RootCount() > 0) {
        Empty(*active);
        Empty(*persistent);
    }
}

}  // namespace dustup
