#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/subsystem.h"

namespace dustup {

/// What content offers the rules by path, such as "ShopItems/Weapon/Pan": records, clips, sprites, prefabs.
/// Everything in it lives as long as the engine.
class Resources : public Subsystem<Resources> {
public:
    template <class T>
    void Add(std::string path, std::shared_ptr<T> resource) {
        entries.push_back(
            {std::move(path), typeid(T), nullptr, std::const_pointer_cast<std::remove_const_t<T>>(resource)});
    }

    /// For a resource that costs something to make: `make` runs when it is first loaded.
    template <class T>
    void AddLazy(std::string path, std::function<std::shared_ptr<T>()> make) {
        const auto erased = [make = std::move(make)]() -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(make());
        };
        entries.push_back({std::move(path), typeid(T), erased, nullptr});
    }

    /// Null if there is no `T` at that path.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(path, typeid(T)));
    }

    /// Every `T` in a folder and the folders below it, in the order in which they were added.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& each : LoadAllErased(folder, typeid(T)))
            all.push_back(std::static_pointer_cast<T>(each));
        return all;
    }

private:
    struct Entry {
        std::string path;
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };

    std::shared_ptr<void> LoadErased(std::string_view path, std::type_index type);
    std::vector<std::shared_ptr<void>> LoadAllErased(std::string_view folder, std::type_index type);
    static std::shared_ptr<void> Made(Entry& entry);

    std::vector<Entry> entries;
};

}  // namespace dustup
