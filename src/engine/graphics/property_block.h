#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace dustup {

/// The values of the toon shader that can be set by name. On a renderer, a block overrides its materials.
/// An unknown name is a logged error.
///
/// | Name                     | Unset  | Meaning                                                     |
/// |--------------------------|--------|-------------------------------------------------------------|
/// | "_Color"                 | white  | Multiplies the surface. Alpha below 1 makes it see-through. |
/// | "_MainTex"               | 0, 0   | Slides the texture and the patterns, in repeats.            |
/// | "_ShnIntense"            | 0      | A red flush, up to 1.                                       |
/// | "_OtlWidth"              | 6      | 6 is the full outline, less thins it a little, 0 is none.   |
/// | "_Steps"                 | 2      | Lit tones above the shade: 1 or 2.                          |
/// | "_StpSmooth"             | 0.4    | Softness of the edge between tones.                         |
/// | "_Offset"                | 0.9    | How far the light wraps round.                              |
/// | "_MinLight", "_MaxLight" | 1.5, 3 | Strength of the shade and of the sun.                       |
/// | "_Lumin"                 | 1.2    | Overall brightness.                                         |
class PropertyBlock {
public:
    enum Float { Flush, OutlineWidth, Steps, StepSmooth, Offset, MinLight, MaxLight, Lumin, kFloatCount };

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

    float Value(Float which) const;
    /// The value over its unset value: 1 for the house look.
    float Relative(Float which) const;
    Color Tint() const;
    Vec2 TextureOffset() const { return textureOffset.value_or(Vec2(0)); }

    /// These values, with those that `top` sets in their place.
    PropertyBlock OverriddenBy(const PropertyBlock& top) const;

private:
    std::array<std::optional<float>, kFloatCount> floats;
    std::optional<Color> tint;
    std::optional<Vec2> textureOffset;
};

}  // namespace dustup
