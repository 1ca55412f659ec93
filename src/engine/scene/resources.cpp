/*
 * Looks resources up by a linear search for the exact path and type, and makes lazy ones on their
 * first load.
 */
#include "engine/scene/resources.h"

namespace dustup {
namespace {

bool IsInFolder(std::string_view path, std::string_view folder) {
    // The slash test keeps "Shop" from matching "ShopItems/Pan", where index 4 holds an 'I'; the
    // size test comes first to keep that index in range.
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

}  // namespace

std::shared_ptr<void> Resources::LoadErased(std::string_view path, std::type_index type) {
    for (Entry& entry : entries) {
        if (entry.path == path && entry.type == type) return Made(entry);
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::string_view folder, std::type_index type) {
    std::vector<std::shared_ptr<void>> all;
    for (Entry& entry : entries) {
        if (IsInFolder(entry.path, folder) && entry.type == type) all.push_back(Made(entry));
    }
    return all;
}

std::shared_ptr<void> Resources::Made(Entry& entry) {
    // A null result is not remembered, so `make` runs again at the next load.
    if (!entry.made && entry.make) entry.made = entry.make();
    return entry.made;
}

}  // namespace dustup
