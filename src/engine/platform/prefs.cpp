/*
 * Keeps the values in memory and notes which keys changed, so that a commit can name just those to
 * the file. Without a file nothing is marked, and `Commit` returns before it would use the null
 * pointer.
 */
#include "engine/platform/prefs.h"

#include "engine/platform/save_file.h"

namespace dustup {

Prefs::Prefs(const std::filesystem::path& path) {
    if (path.empty()) return;
    file = SaveFile::At(path);
    values = file->Load();
}

Prefs::~Prefs() {
    // Even with nothing new, the save may have been harmed since the last commit, and is written anew.
    changedSinceCommit = file != nullptr;
    Commit();
}

void Prefs::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    // Marked before the erase, as `key` may be a view of the entry's own text.
    MarkChanged(key);
    values.erase(entry);
}

void Prefs::DeleteAll() {
    for (const auto& entry : values) MarkChanged(entry.first);
    values.clear();
}

void Prefs::Commit() {
    if (!changedSinceCommit) return;
    // Cleared even if storing fails, so the disk is not tried again every frame: the keys wait in
    // `unsavedKeys` for the next change.
    changedSinceCommit = false;
    if (file->Store(values, unsavedKeys)) unsavedKeys.clear();
}

void Prefs::Set(std::string_view key, PrefValue value) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
        values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    MarkChanged(key);
}

void Prefs::MarkChanged(std::string_view key) {
    if (!file) return;
    unsavedKeys.emplace(key);
    changedSinceCommit = true;
}

}  // namespace dustup
