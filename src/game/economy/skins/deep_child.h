#pragma once

#include <string_view>

namespace dustup {

class GameObject;

struct TransformDeepChildExtension {
    /// The first object of that name, searching breadth first from `aParent` itself, or null.
    static GameObject* FindDeepChild(GameObject& aParent, std::string_view aName);
};

}  // namespace dustup
