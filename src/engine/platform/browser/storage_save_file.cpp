/*
 * Carries the saved values between the game's typed map and JavaScript objects, which the page
 * reads and writes under the save's name. Each value becomes an object with its key and one field
 * that tells its type. Loading picks the type by the field it finds, and storing hands over the
 * full map.
 */
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/browser/page.h"
#include "engine/platform/save_file.h"

namespace dustup {
namespace {

using emscripten::val;

val ToEntry(const std::string& key, const PrefValue& value) {
    val entry = val::object();
    entry.set("key", key);
    // JavaScript has one type for numbers, so the field's name is what tells an integer 1 from a
    // real 1.0 on loading.
    if (const int* integer = std::get_if<int>(&value)) entry.set("integer", *integer);
    if (const float* real = std::get_if<float>(&value)) entry.set("real", *real);
    if (const std::string* text = std::get_if<std::string>(&value)) entry.set("text", *text);
    return entry;
}

/// The whole save as one entry of the browser's local storage, which is written at once and never by halves.
class StorageSaveFile final : public SaveFile {
public:
    explicit StorageSaveFile(std::string name) : name(std::move(name)) {}

    PrefValues Load() override {
        PrefValues values;
        for (const val& entry : emscripten::vecFromJSArray<val>(Page().call<val>("readSave", name))) {
            const std::string key = entry["key"].as<std::string>();
            // A field that is absent reads as undefined and fails its test. An entry with none of
            // the three is left out.
            if (entry["integer"].isNumber()) values[key] = entry["integer"].as<int>();
            if (entry["real"].isNumber()) values[key] = entry["real"].as<float>();
            if (entry["text"].isString()) values[key] = entry["text"].as<std::string>();
        }
        return values;
    }

    /// The entry is written whole at every change, so it never needs writing anew.
    bool Store(const PrefValues& values, const std::set<std::string>& keys) override {
        // The keys only decide whether to write at all; the entry below is built from all values,
        // since it replaces the old one.
        if (keys.empty()) return true;
        val entries = val::array();
        for (const auto& [key, value] : values) entries.call<void>("push", ToEntry(key, value));

        const bool written = Page().call<bool>("writeSave", name, entries);
        // The flag is touched only after a failure, so the warning comes once for each save file,
        // while every failure is still returned.
        if (!written && !std::exchange(warned, true)) {
            LogWarning("The browser's storage is full. The game goes on, but new progress may not be kept.");
        }
        return written;
    }

private:
    std::string name;
    bool warned = false;
};

}  // namespace

std::unique_ptr<SaveFile> SaveFile::At(const std::filesystem::path& path) {
    return std::make_unique<StorageSaveFile>(path.string());
}

std::optional<std::string> SaveFile::WhyNoSaveAt(const std::filesystem::path&) { return std::nullopt; }

}  // namespace dustup
