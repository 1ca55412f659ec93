/*
 * Finds components by asking them in turn whether they are a `T`, through the cached cast in As.
 * Upward searches follow the parent links; downward ones take an object's own components first,
 * then each child's branch in order. Add builds the component and leaves its registration and
 * callbacks to Attach.
 */
#pragma once

// GameObject's templates. They need both classes whole, so component.h includes this file at its end.

namespace dustup {

template <class T, class... Args>
T& GameObject::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), TypeOf<T>());
    // Still valid if OnCreate added more components: the list may move its pointers, but not what
    // they point to.
    return component;
}

template <class T>
T* GameObject::Get() const {
    for (const auto& component : components) {
        if (T* found = component->As<T>()) return found;
    }
    return nullptr;
}

template <class T>
T& GameObject::Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(TypeName<T>());
    return *found;
}

template <class T>
T& GameObject::GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
}

template <class T, class Visit>
void GameObject::ForEach(Visit&& visit) const {
    // By index, here and below, because the visitor may add to what is being walked.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (T* found = components[i]->As<T>()) visit(*found);
    }
}

template <class T>
T* GameObject::GetInParents() const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetInChildren(Search search) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
        // Tests the child's own switch rather than `active`, so the search also works in a
        // sleeping scene or a prefab being built.
        if (search == Search::Active && !child->activeSelf) continue;
        if (T* found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
RefList<T> GameObject::GetAllInChildren(Search search) const {
    RefList<T> all;
    ForEachInChildren<T>([&](T& found) { all.push_back(found); }, search);
    return all;
}

template <class T, class Visit>
void GameObject::ForEachInChildren(Visit&& visit, Search search) const {
    ForEach<T>(visit);
    // The size is read again each time, so children that the visitor appends here are visited too.
    for (size_t i = 0; i < children.size(); ++i) {
        if (search == Search::All || children[i]->activeSelf)
            children[i]->ForEachInChildren<T>(visit, search);
    }
}

}  // namespace dustup
