#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace dustup::QuarnUtility {

struct LinqHelpers {
    /// Up to `elementsCount` different elements of `list`, in a random order.
    template <class T>
    static std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
        GameRandom().Shuffle(list);
        list.erase(list.begin() + std::clamp(elementsCount, 0, Count(list)), list.end());
        return list;
    }
};

}  // namespace dustup::QuarnUtility
