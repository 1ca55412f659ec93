/*
 * Builds materials and hands out shared ones from function statics, made at the first call and
 * kept until exit, so the returned references stay valid.
 */
#include "engine/graphics/material.h"

namespace dustup {

MaterialPtr Material::Make(Shading shading, std::string name) {
    auto material = std::make_shared<Material>();
    material->shading = shading;
    material->name = std::move(name);
    return material;
}

const MaterialPtr& Material::Shared(Shading shading) {
    static const std::array<MaterialPtr, 4> shared = {
        Make(Shading::Prop, "Prop"), Make(Shading::Fighter, "Fighter"), Make(Shading::Backdrop, "Backdrop"),
        Make(Shading::Unlit, "Unlit")};
    // The enumerator's value is the index, so the array must list its materials in the order of
    // `Shading`.
    return shared[static_cast<std::size_t>(shading)];
}

const MaterialPtr& Material::Veil() {
    static const MaterialPtr veil = [] {
        MaterialPtr material = Make(Shading::Unlit, "Veil");
        material->transparent = true;
        return material;
    }();
    return veil;
}

}  // namespace dustup
