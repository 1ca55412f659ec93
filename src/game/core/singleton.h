#pragma once

#include "engine/scene/world.h"
#include "game/core/debug_log.h"
#include "game/core/hierarchy_highlighter.h"

namespace dustup::QuarnUtility {

/// The base of a manager of which each scene has one. `T` is the deriving class, whose `OnCreate` calls this
/// one first. For managers that outlive scenes see `PersistentManager`.
template <class T>
class Singleton : public Component {
public:
    /// Before ordinary components, so that a manager is ready when they ask for it.
    static constexpr int kCreateOrder = -100;

    /// The scene's `T`, which is made on the spot if the scene has none. Not for a scene that is being built.
    static T& Instance() {
        // One manager may ask for another that is placed in the scene and whose turn has not yet come.
        if (!_instance) _instance = FindInScene<T>();
        if (!_instance) {
            _instance = ActiveScene().Spawn(OnDemandPrefab()).template Get<T>();
            DebugLog::ShowColorLog("New SingleTone Created : ", _instance->Owner().name, "blue");
        }
        return *_instance;
    }

    /// The scene's `T`, or null.
    static T* Existing() { return _instance; }

    /// A second copy dooms its object, but the rest of its class's `OnCreate` still runs.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (_instance && _instance != self) {
            Owner().Destroy();
            return;
        }
        _instance = self;
        if (!Get<HierarchyHighlighter>()) Owner().template Add<HierarchyHighlighter>(kMarkerColor);
    }

protected:
    /// Whether `Instance` made it, because the scene had none.
    bool WasMadeOnDemand() const { return madeOnDemand; }

private:
    static Prefab OnDemandPrefab() {
        return {std::string(dustup::TypeName<T>()), [](GameObject& object) {
                    Singleton& made = object.Add<T>();
                    made.madeOnDemand = true;
                }};
    }

    bool madeOnDemand = false;
    static constexpr Color kMarkerColor = Hex(0xFFBDBD).WithAlpha(250.f / 255);

    static inline Ref<T> _instance;
};

}  // namespace dustup::QuarnUtility
