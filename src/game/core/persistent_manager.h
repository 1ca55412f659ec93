#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// The base of a manager that stands in the boot scene and lives for the whole run. `T` is the deriving
/// class. Each has a tree of objects to itself, and the whole tree stays or goes.
template <class T>
class PersistentManager : public Component {
public:
    /// Before the managers of a single scene.
    static constexpr int kCreateOrder = -200;

    static inline Ref<T> instance;

    void OnCreate() final {
        GameObject& tree = Owner().Root();
        if (instance) {
            tree.SetActive(false);  // So that nothing in it starts, or is drawn, in its one frame.
            tree.Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        tree.KeepAcrossScenes();
        OnFirstCopy();
    }

protected:
    /// The creation callback of the copy that stays.
    virtual void OnFirstCopy() {}
};

}  // namespace dustup
