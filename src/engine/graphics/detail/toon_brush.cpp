/*
 * Draws one mesh or the sky at a time by picking a shader variant, sending its uniforms and
 * setting the GPU state. Mesh draws go through Begin, which binds a variant only when it differs
 * from the last one, and sends the view, sky, lamp and shadow values just then. A changed field
 * therefore has no effect on the bound variant until Reset. Values of a single drawable follow
 * Begin, because they go to the program it left bound.
 */
#include "engine/graphics/detail/toon_brush.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/detail/pattern_table.h"
#include "engine/graphics/detail/toon_shader.h"
#include "engine/graphics/lighting/point_light.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace dustup {
namespace {

/// Outline widths are pixels on a screen of 540 x 960, and grow with the root of its area.
constexpr float kReferenceScreen = 720;
// At 1080 x 1920 the root of the area is 1440, twice the reference, so a fighter's full outline is
// 4.4 pixels wide before the view's own scale.
constexpr float kFighterOutline = 2.2f;
constexpr float kPropOutline = 1.5f;
constexpr float kPropOutlineTint = 0.3f;  ///< Only fighters get pure ink.
constexpr float kThinnestOutline = 0.8f;

constexpr float kLightEdge = 0.12f;  ///< The cosine at which the sun gives way to the shade.
constexpr float kLightEdgeSoftness = 0.04f;
constexpr float kLampGain = 0.4f;
constexpr float kRayTurnRate = 0.05f;

/// The ripples repeat after this many seconds, so their clock can wrap before it loses precision.
constexpr float kWavePeriod = 628.3185f;

unsigned FeatureOf(Shading shading) {
    switch (shading) {
        case Shading::Prop: return kToonProp;
        case Shading::Fighter: return kToonFighter;
        case Shading::Backdrop: return kToonBackdrop;
        case Shading::Unlit: break;
    }
    return kToonUnlit;
}

float AnimationClock() { return std::fmod(static_cast<float>(Time::Now(Timebase::Real)), kWavePeriod); }

}  // namespace

// Keeps the lights nearest to the line the camera looks along; the cross product's length grows
// with the distance from it. This reads `view`, so set that first, and call Reset afterwards, or a
// bound variant keeps its old lamps. Slots without a light become zeros.
void ToonBrush::SetLamps(std::span<PointLight* const> lights) {
    const auto offCenter = [&](const PointLight* light) {
        return glm::length(glm::cross(light->Owner().Position() - view.eye, view.forward));
    };
    std::array<PointLight*, kLamps> nearest{};
    std::partial_sort_copy(
        lights.begin(), lights.end(), nearest.begin(), nearest.end(),
        [&](const PointLight* a, const PointLight* b) { return offCenter(a) < offCenter(b); });
    for (std::size_t i = 0; i < kLamps; ++i) {
        const PointLight* light = nearest[i];
        lampPlaces[i] = light ? Vec4(light->Owner().Position(), 1 / light->range) : Vec4(0);
        lampColors[i] = light ? light->color.Rgba() * light->intensity * kLampGain : Vec4(0);
    }
    hasLamps = !lights.empty();
}

// Only lit shadings ask for lamps and soft shadows, so the others don't split into more variants.
// Begin adds the skinned feature, from the bones. The mesh must not be null.
unsigned ToonBrush::FeaturesOf(const Drawable& drawable, const Material& material) const {
    const Mesh::Traits& traits = drawable.mesh->GetTraits();
    unsigned features = FeatureOf(material.shading);
    const bool lit = features & (kToonProp | kToonFighter);
    if (traits.patterned) features |= kToonPatterned;
    if (traits.wavy) features |= kToonWavy;
    if (material.texture) features |= kToonTextured;
    if (material.paint) features |= kToonPainted;
    if (lit && hasLamps) features |= kToonLamps;
    if (lit && softShadows) features |= kToonSoftShadows;
    return features;
}

void ToonBrush::DrawSurface(const Drawable& drawable, std::size_t section, gpu::State state) {
    const Material& material = drawable.MaterialOf(section);
    Begin(drawable, FeaturesOf(drawable, material), state);
    SetSurfaceUniforms(drawable, material);
    drawable.mesh->DrawSection(section);
}

void ToonBrush::DrawOutline(const Drawable& drawable) {
    const PropertyBlock values = drawable.material->OverriddenBy(drawable.block);
    const float asked = std::min(values.Relative(PropertyBlock::OutlineWidth), 1.0f);
    // The mix below starts at 0.8, so without this return a width of zero would still draw a line.
    if (asked <= 0) return;

    const bool fighter = drawable.material->shading == Shading::Fighter;
    const float screen = std::sqrt(static_cast<float>(view.size.x * view.size.y)) / kReferenceScreen;
    const float width = (fighter ? kFighterOutline : kPropOutline) * glm::mix(kThinnestOutline, 1.0f, asked);
    // With the front faces culled, the widened mesh shows only round the rim instead of covering
    // the surface.
    Begin(drawable, kToonOutline, {.cull = gpu::Cull::Front});
    current->Set("uOutline", Vec2(width * screen * view.outlineScale, fighter ? 0 : kPropOutlineTint));
    current->Set("uTint", values.Tint());
    drawable.mesh->DrawOutlinedTriangles();
}

void ToonBrush::DrawDepth(const Drawable& drawable) {
    Begin(drawable, kToonDepth, {.colorWrite = false});
    drawable.mesh->DrawAll();
}

void ToonBrush::DrawBloom(const Drawable& drawable, std::size_t section) {
    const Material& material = drawable.MaterialOf(section);
    Begin(drawable, kToonUnlit, {.depthTest = false});
    current->Set("uTint", material.OverriddenBy(drawable.block).Tint().Rgba() * material.bloom);
    // A program keeps its uniforms between draws, and DrawSurface may have left a flush in this
    // same variant.
    current->Set("uFlush", 0.0f);
    drawable.mesh->DrawSection(section);
}

void ToonBrush::DrawSky() {
    static const gpu::Shader plain("sky");
    static const gpu::Shader sunburst("sky", "RAYS");
    const gpu::Shader& shader = sky.rays > 0 ? sunburst : plain;
    shader.Use();
    SetSkyUniforms(shader);
    // When the clock wraps, the product has reached 628.3185 * 0.05 = 31.4159, five times two pi,
    // so an angle in radians carries on without a jump.
    shader.Set("uRays", Vec2(sky.rays, AnimationClock() * kRayTurnRate));
    gpu::SetState({.depthWrite = false, .cull = gpu::Cull::None});
    gpu::DrawScreenTriangle();
    // The sky's shader is bound now, so Begin must not take the last toon variant for the bound
    // one.
    Reset();
}

void ToonBrush::Begin(const Drawable& drawable, unsigned features, gpu::State state) {
    const std::span<const Mat4> bones = drawable.BoneMatrices();
    const gpu::Shader& shader = ToonShader(bones.empty() ? features : features | kToonSkinned);
    if (std::exchange(current, &shader) != &shader) {
        shader.Use();
        SetViewUniforms();
    }

    const Mat4 placement = bones.empty() ? drawable.Placement() : bones[0];
    shader.Set("uModel", placement);
    shader.Set("uBones", bones);
    // A mirrored placement, such as a scale of (-1, 1, 1) with determinant -1, reverses the
    // winding of every triangle, so the culled side has to change too.
    if (state.cull != gpu::Cull::None && glm::determinant(Mat3(placement)) < 0) {
        state.cull = state.cull == gpu::Cull::Back ? gpu::Cull::Front : gpu::Cull::Back;
    }
    gpu::SetState(state);
}

void ToonBrush::SetViewUniforms() const {
    const gpu::Shader& shader = *current;
    SetSkyUniforms(shader);
    shader.Set("uViewProjection", view.viewProjection);
    shader.Set("uEye", view.eye);
    shader.Set("uSun", glm::normalize(sky.sun));
    shader.Set("uSunlit", sky.sunlit);
    shader.Set("uHalfLit", sky.halfLit);
    shader.Set("uShade", sky.shade);
    shader.Set("uFog", Vec4(sky.fogDistances, sky.fogDepths));
    shader.Set("uShadowMap", kShadowUnit);
    shader.Set("uShadowMatrix", shadows ? shadows->SunView().viewProjection : Mat4(1));
    shader.Set("uShadowTexel", shadows ? shadows->TexelSize() : 0.0f);
    shader.Set("uLampPlaces", std::span<const Vec4>(lampPlaces));
    shader.Set("uLampColors", std::span<const Vec4>(lampColors));
    shader.Set("uPatterns", PatternTable());
    shader.Set("uTime", AnimationClock());
}

void ToonBrush::SetSkyUniforms(const gpu::Shader& shader) const {
    const Vec4 gradient[] = {sky.zenith.Rgba(), sky.lowSky.Rgba(), sky.horizon.Rgba(), sky.depths.Rgba()};
    shader.Set("uSky", std::span<const Vec4>(gradient));
    // The gradient fills what there is of the sky, and keeps some depth when the horizon leaves the screen.
    constexpr float kShallowestSky = 0.12f;
    // A horizon at 0.3 leaves a depth of 0.7; one at 0.95 would leave 0.05 and gets 0.12.
    const float horizon = sky.horizonHeight + skyShift;
    shader.Set("uHorizon", Vec2(horizon, std::max(1 - horizon, kShallowestSky)));
    shader.Set("uScreen", Vec2(view.size));
}

void ToonBrush::SetSurfaceUniforms(const Drawable& drawable, const Material& material) const {
    const gpu::Shader& shader = *current;
    const PropertyBlock values = material.OverriddenBy(drawable.block);
    const float brightness = values.Relative(PropertyBlock::Lumin);
    shader.Set("uTint", values.Tint());
    shader.Set("uFlush", values.Value(PropertyBlock::Flush));
    shader.Set("uTextureOffset", values.TextureOffset());
    // An Offset of 1 puts the light's edge at 0.12, and a larger one lowers it: 1.12 gives 0. The
    // floor of 0.1 keeps the edge at least 0.004 soft, even when StepSmooth is 0.
    shader.Set("uToon", Vec4(kLightEdge + 1 - values.Relative(PropertyBlock::Offset),
                             kLightEdgeSoftness * std::max(values.Relative(PropertyBlock::StepSmooth), 0.1f),
                             brightness * values.Relative(PropertyBlock::MinLight),
                             brightness * values.Relative(PropertyBlock::MaxLight)));
    shader.Set("uHalfTone", values.Value(PropertyBlock::Steps) >= 2 ? 1.0f : 0.0f);
    shader.Set("uShadowStrength", shadows && drawable.receiveShadows ? 1.0f : 0.0f);
    shader.Set("uFogShare", material.fog);
    if (material.texture) material.texture->Bind();
    if (material.paint) material.paint->Apply(shader, drawable.paintFrame);
}

}  // namespace dustup
