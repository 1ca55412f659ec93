/*
 * Finds an object by name, level by level, so the match nearest to the root wins.
 */
#include "game/economy/skins/deep_child.h"

#include "engine/scene/component.h"

namespace dustup {

GameObject* TransformDeepChildExtension::FindDeepChild(GameObject& aParent, std::string_view aName) {
    std::vector<GameObject*> queue{&aParent};
    // Goes by index because push_back may move the vector's storage during the loop.
    for (size_t next = 0; next < queue.size(); ++next) {
        GameObject& object = *queue[next];
        if (object.name == aName) return &object;
        for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
    }
    return nullptr;
}

}  // namespace dustup
