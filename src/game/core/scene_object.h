#pragma once

#include <string>

namespace dustup {

/// A scene by its name, usable wherever a name is expected.
struct SceneObject {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }
};

/// For where a type is needed and no data.
struct EmptyClass {};

}  // namespace dustup
