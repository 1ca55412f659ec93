/*
 * Draws a stage into the current target: it sorts what can be seen into layers, fills the shadow
 * map, then draws solids, outlines, backdrops, sky and see-through surfaces. The collected items
 * stay after `Draw`, and the bloom methods read them, so those must run after it and while the
 * drawables still exist. Culling, sorting and drawing share the view kept in `brush`.
 */
#include "engine/graphics/detail/stage_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace dustup {
namespace {

constexpr int kShadowTexels = 1024;

// Read after the drawable's own overrides, so one object can fade while others with the same
// material stay solid.
float Opacity(const Drawable& drawable, const Material& material) {
    return material.OverriddenBy(drawable.block).Tint().a;
}

bool IsSolid(const Drawable& drawable, const Material& material) {
    return !material.transparent && Opacity(drawable, material) >= 1;
}

// Goes by the drawable's main material alone, whatever its other sections use.
bool CastsShadow(const Drawable& drawable) {
    const Material& material = *drawable.material;
    return drawable.castShadows && material.shading != Shading::Backdrop && IsSolid(drawable, material);
}

// Pitch is positive looking down: 30 degrees below level with a resting pitch of 10 gives 20 / 65,
// about 0.31 of a screen. Without a resting pitch the shift is 0.
float SkyShift(const Atmosphere& atmosphere, const View& view) {
    constexpr float kDegreesAScreen = 65;
    const float pitch = AngleBetween(view.forward, kUp) - 90;
    return (pitch - atmosphere.restingPitch.value_or(pitch)) / kDegreesAScreen;
}

bool IsHosted(const Drawable& drawable) { return drawable.Owner().GetInParents<ModelHost>() != nullptr; }

}  // namespace

// The shadow map is aimed and the brush's view set before `Collect`, which culls against both and
// measures depth from the view.
void StagePass::Draw(const Stage& stage, const View& view, const StageOptions& options) {
    const Atmosphere* atmosphere = stage.atmospheres.empty() ? nullptr : stage.atmospheres.back();
    const bool full = options.quality == RenderQuality::Full;
    if (atmosphere) {
        shadows.Aim(*atmosphere, view, full ? kShadowTexels : kShadowTexels / 2);
    } else {
        // The shadow texture is bound below even without an atmosphere, so the target has to
        // exist.
        shadows.Idle();
    }
    brush.view = view;
    brush.sky = atmosphere ? atmosphere->sky : Sky{};
    brush.skyShift = atmosphere ? SkyShift(*atmosphere, view) : 0;
    brush.shadows = atmosphere ? &shadows : nullptr;
    brush.softShadows = atmosphere && full;
    brush.SetLamps(stage.lights);

    Collect(stage, options);
    if (atmosphere) CastShadows();
    shadows.Target().BindTexture(ToonBrush::kShadowUnit);
    brush.Reset();
    // Solids come first, so that their depth hides what lies behind them. See-through surfaces
    // come last, because they blend with what is already there.
    DrawLayer(Layer::Solid);
    DrawOutlines();
    DrawLayer(Layer::Backdrop);
    if (atmosphere) brush.DrawSky();
    DrawLayer(Layer::SeeThrough);
}

// Items hold only what passed culling and is not fully faded, so a blooming object out of sight
// does not count.
bool StagePass::SawBloom() const {
    return std::any_of(items.begin(), items.end(),
                       [](const Item& item) { return item.drawable->MaterialOf(item.section).bloom > 0; });
}

// The brush still has the view of the last `Draw`, which keeps the glow lined up with the
// surfaces.
void StagePass::DrawBloom() {
    brush.Reset();
    for (const Item& item : items) {
        if (item.drawable->MaterialOf(item.section).bloom > 0) brush.DrawBloom(*item.drawable, item.section);
    }
}

void StagePass::Collect(const Stage& stage, const StageOptions& options) {
    items.clear();
    casters.clear();
    for (const Drawable* drawable : stage.drawables) {
        if (!drawable->mesh || !drawable->material || drawable->mesh->indices.empty()) continue;
        const Bounds bounds = drawable->WorldBounds();
        // Sight and shadow are tested apart, since an object out of view can still throw its
        // shadow into it. Such an object joins `casters` but not `items`.
        const bool seen = !options.cull || brush.view.Sees(bounds);
        const bool casts =
            brush.shadows && CastsShadow(*drawable) && (!options.cull || shadows.SunView().Sees(bounds));
        if ((!seen && !casts) || (options.skipHosted && IsHosted(*drawable))) continue;
        if (seen) AddItems(*drawable, bounds);
        if (casts) casters.push_back(drawable);
    }
    // `std::sort` may reorder equals, so the arrival number breaks ties and keeps surfaces of
    // equal order from swapping between frames.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, a.arrival) < std::tie(b.layer, b.order, b.arrival);
    });
}

// Depth is taken at the middle of the whole drawable, so its see-through sections share one order.
// Negated, it sorts far before near: -30 comes ahead of -10.
void StagePass::AddItems(const Drawable& drawable, const Bounds& bounds) {
    const float depth = glm::dot(bounds.Center() - brush.view.eye, brush.view.forward);
    // Splits lie between sections, so two splits make three sections and a mesh without splits has
    // one.
    for (std::size_t section = 0; section <= drawable.mesh->splits.size(); ++section) {
        const Material& material = drawable.MaterialOf(section);
        if (Opacity(drawable, material) <= 0) continue;
        if (material.texture) material.texture->Prepare();

        // An item starts out as see-through, and this is where a fading solid or backdrop stays.
        Item item{&drawable, section, Layer::SeeThrough, -depth, items.size()};
        if (IsSolid(drawable, material)) {
            // From the top down is roughly front to back, which spares shading the floor under everything.
            item.layer = material.shading == Shading::Backdrop ? Layer::Backdrop : Layer::Solid;
            item.order = -bounds.max.y;
        }
        items.push_back(item);
    }
}

// Draws with a brush of its own, so the main brush keeps the camera's view. The scope lasts only
// for this method, before the layers are drawn.
void StagePass::CastShadows() {
    const gpu::TargetScope scope(shadows.Target());
    gpu::ClearDepth();
    ToonBrush sun;
    sun.view = shadows.SunView();
    for (const Drawable* caster : casters) sun.DrawDepth(*caster);
}

void StagePass::DrawLayer(Layer layer) {
    for (const Item& item : items) {
        if (item.layer != layer) continue;
        if (layer == Layer::SeeThrough) {
            DrawSeeThrough(item);
        } else {
            brush.DrawSurface(*item.drawable, item.section, {});
        }
    }
}

void StagePass::DrawSeeThrough(const Item& item) {
    const Drawable& drawable = *item.drawable;
    // A transparent material shows both its faces and writes no depth, so it does not hide
    // see-through surfaces drawn after it.
    if (drawable.MaterialOf(item.section).transparent) {
        brush.DrawSurface(drawable, item.section,
                          {.blend = gpu::Blend::Alpha, .depthWrite = false, .cull = gpu::Cull::None});
        return;
    }
    // A fading solid lays down its depth first, so that it fades as one shape and does not show its insides.
    brush.DrawSurface(drawable, item.section, {.colorWrite = false});
    brush.DrawSurface(drawable, item.section, {.blend = gpu::Blend::Alpha});
}

// An outline belongs to the whole drawable, so checking for section 0 draws it once. If that
// section is fading or see-through, the drawable gets no outline.
void StagePass::DrawOutlines() {
    for (const Item& item : items) {
        if (item.layer == Layer::Solid && item.section == 0 && item.drawable->mesh->GetTraits().outlined) {
            brush.DrawOutline(*item.drawable);
        }
    }
}

}  // namespace dustup
