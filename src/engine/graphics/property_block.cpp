/*
 * Stores shader values as optionals, so that a value nobody set stays distinct from one set to its
 * default. The named setters and getters check the name first; an unknown one is logged, and a
 * setter then changes nothing. Reads fill the gaps with defaults, while merging copies only what
 * was really set.
 */
#include "engine/graphics/property_block.h"

#include "engine/base/log.h"

namespace dustup {
namespace {

struct FloatProperty {
    std::string_view name;
    float unset;
};

/// In the order of `PropertyBlock::Float`.
constexpr std::array<FloatProperty, PropertyBlock::kFloatCount> kFloats = {{
    {"_ShnIntense", 0},
    {"_OtlWidth", 6},
    {"_Steps", 2},
    {"_StpSmooth", 0.4f},
    {"_Offset", 0.9f},
    {"_MinLight", 1.5f},
    {"_MaxLight", 3},
    {"_Lumin", 1.2f},
}};

bool Check(bool known, std::string_view name) {
    if (!known) LogError("The toon shader has no such property: \"{}\"", name);
    return known;
}

// The index in `kFloats` is cast straight to the enum: "_Steps" sits at index 2 and gives `Steps`,
// which is 2.
std::optional<PropertyBlock::Float> FindFloat(std::string_view name) {
    for (std::size_t i = 0; i < kFloats.size(); ++i) {
        if (kFloats[i].name == name) return static_cast<PropertyBlock::Float>(i);
    }
    Check(false, name);
    return std::nullopt;
}

}  // namespace

void PropertyBlock::SetFloat(std::string_view name, float value) {
    if (const auto which = FindFloat(name)) floats[*which] = value;
}

float PropertyBlock::GetFloat(std::string_view name) const {
    const auto which = FindFloat(name);
    return which ? Value(*which) : 0;
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
    if (Check(name == "_Color", name)) tint = value;
}

// A wrong name is logged, yet the tint still comes back, whereas `GetFloat` gives 0.
Color PropertyBlock::GetColor(std::string_view name) const {
    Check(name == "_Color", name);
    return Tint();
}

void PropertyBlock::SetTextureOffset(std::string_view name, Vec2 offset) {
    if (Check(name == "_MainTex", name)) textureOffset = offset;
}

float PropertyBlock::Value(Float which) const { return floats[which].value_or(kFloats[which].unset); }

float PropertyBlock::Relative(Float which) const { return Value(which) / kFloats[which].unset; }

Color PropertyBlock::Tint() const { return tint.value_or(kWhite); }

// If this block has "_Steps" 1 and "_Lumin" 1 and `top` sets only "_Steps" 2, the result has 2 and
// 1, even though 2 is also the default.
PropertyBlock PropertyBlock::OverriddenBy(const PropertyBlock& top) const {
    PropertyBlock merged = *this;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        if (top.floats[i]) merged.floats[i] = top.floats[i];
    }
    if (top.tint) merged.tint = top.tint;
    if (top.textureOffset) merged.textureOffset = top.textureOffset;
    return merged;
}

}  // namespace dustup
