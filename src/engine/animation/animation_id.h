#pragma once

#include <cstdint>
#include <string_view>

namespace dustup {

/// The hashed name of a state, parameter or event. Make it `constexpr` where it is used every frame.
class AnimationId {
public:
    constexpr AnimationId() = default;
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    constexpr AnimationId(std::string_view name) : hash(kFnvOffset) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * kFnvPrime;
    }

    constexpr bool IsNone() const { return hash == 0; }
    constexpr bool operator==(const AnimationId&) const = default;

private:
    static constexpr std::uint32_t kFnvOffset = 2166136261u;
    static constexpr std::uint32_t kFnvPrime = 16777619u;

    std::uint32_t hash = 0;
};

}  // namespace dustup
