#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/type_name.h"

namespace dustup {

/// What the engine knows about a component class. There is one for each, so the address tells them apart.
struct ComponentType {
    std::string_view name;
    int createOrder;
    int startOrder;
    bool updates;       ///< Whether it overrides `Update`; the others cost nothing in a frame.
    bool fixedUpdates;  ///< Likewise for `FixedUpdate`.
    size_t index;       ///< Counts up from 0 as classes are first used.

    static size_t NextIndex() {
        static size_t count = 0;
        return count++;
    }
};

/// Remembers which component classes are not a `T`, since a failing `dynamic_cast` is slow and most fail.
template <class T>
class CastCache {
public:
    template <class From>
    static T* Cast(From& component, const ComponentType& type) {
        if (type.index >= verdicts.size()) verdicts.resize(type.index + 1);
        Verdict& verdict = verdicts[type.index];
        if (verdict == Verdict::IsNot) return nullptr;
        if constexpr (std::derived_from<T, From>) {
            if (verdict == Verdict::Is) return static_cast<T*>(&component);
        }

        T* cast = dynamic_cast<T*>(&component);
        verdict = cast ? Verdict::Is : Verdict::IsNot;
        return cast;
    }

private:
    enum class Verdict : uint8_t { Unknown, Is, IsNot };

    static inline std::vector<Verdict> verdicts;  ///< By `ComponentType::index`.
};

}  // namespace dustup
