#pragma once

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace dustup {

/// A JSON object whose members keep the order in which they were added.
/// Adding a number that is not finite throws.
class JsonObject {
public:
    template <class T>
    JsonObject& Add(std::string_view name, const T& value) {
        Append(members, Encode(name) + ": " + Encode(value));
        return *this;
    }

    /// Writes it as one line, at once, for a program that is waiting to read it.
    void Print(std::ostream& out) const { out << Encode(*this) << std::endl; }

private:
    static void Append(std::string& list, const std::string& item) {
        list += list.empty() ? item : ", " + item;
    }

    static std::string Encode(std::string_view text);
    static std::string Encode(double number);
    static std::string Encode(Vec3 point) { return Encode(std::vector{point.x, point.y, point.z}); }
    static std::string Encode(const JsonObject& object) { return "{" + object.members + "}"; }

    template <std::integral T>
    static std::string Encode(T value) {
        if constexpr (std::same_as<T, bool>) return value ? "true" : "false";
        return std::to_string(value);
    }

    template <class T>
    static std::string Encode(const std::vector<T>& values) {
        std::string items;
        for (const T& value : values) Append(items, Encode(value));
        return "[" + items + "]";
    }

    std::string members;
};

}  // namespace dustup
