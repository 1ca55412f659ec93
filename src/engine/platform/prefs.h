#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/subsystem.h"

namespace dustup {

class SaveFile;

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The save: integers, floats and strings by key. A write is seen by every read at once, and all of one
/// frame's writes reach the disk together or not at all. A value of another type reads as missing.
class Prefs : public Subsystem<Prefs> {
public:
    /// With an empty path the values live in memory only.
    explicit Prefs(const std::filesystem::path& path = {});
    ~Prefs();

    /// True for a value of any type.
    bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }

    std::optional<int> FindInt(std::string_view key) const { return Find<int>(key); }
    std::optional<float> FindFloat(std::string_view key) const { return Find<float>(key); }
    std::optional<std::string> FindString(std::string_view key) const { return Find<std::string>(key); }

    int GetInt(std::string_view key, int fallback = 0) const { return FindInt(key).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const {
        return FindFloat(key).value_or(fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return FindString(key).value_or(std::string(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const PrefValues& All() const { return values; }

    /// Stores the changes since the last commit as one transaction; the engine calls it after every frame.
    /// Changes that could not be stored are tried again with the next ones.
    void Commit();

private:
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto entry = values.find(key);
        if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
        return std::get<T>(entry->second);
    }
    void Set(std::string_view key, PrefValue value);
    void MarkChanged(std::string_view key);

    PrefValues values;
    std::set<std::string> unsavedKeys;
    bool changedSinceCommit = false;
    std::unique_ptr<SaveFile> file;
};

}  // namespace dustup
