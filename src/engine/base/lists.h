#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

// Small lists that keep the order in which things were added, so that walking one is the same on every run.

namespace dustup {

int Count(const auto& list) { return static_cast<int>(std::size(list)); }

bool Contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool AnyOf(const auto& list, auto test) { return std::any_of(std::begin(list), std::end(list), test); }
bool AllOf(const auto& list, auto test) { return std::all_of(std::begin(list), std::end(list), test); }

/// Appends `value` unless the list holds it. Returns whether it was new.
bool AddOnce(auto& list, const auto& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Removes the first `value`. Returns whether there was one.
bool RemoveFirst(auto& list, const auto& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// A map from a handful of tracked things to a value each.
template <class Key, class Value>
class RefMap {
public:
    struct Entry {
        Ref<Key> key;
        Value value;
    };

    /// The value for `key`, which starts as `Value{}`.
    Value& operator[](Key& key) {
        if (Value* value = Find(&key)) return *value;
        entries.push_back({key, Value{}});
        return entries.back().value;
    }

    const Value* Find(const Key* key) const {
        for (const Entry& entry : entries) {
            if (key && entry.key == key) return &entry.value;
        }
        return nullptr;
    }
    Value* Find(const Key* key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto size() const { return entries.size(); }

private:
    std::vector<Entry> entries;
};

}  // namespace dustup
