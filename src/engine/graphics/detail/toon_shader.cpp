/*
 * Turns a set of feature bits into a shader variant, made on the first request and kept in a
 * static map.
 */
#include "engine/graphics/detail/toon_shader.h"

#include <map>

namespace dustup {
namespace {

/// In the order of `ToonFeature`.
constexpr const char* kMacros[] = {"FIGHTER", "PROP",    "UNLIT",       "BACKDROP", "OUTLINE",
                                   "DEPTH",   "SKINNED", "PATTERNED",   "WAVY",     "TEXTURED",
                                   "PAINTED", "LAMPS",   "SOFT_SHADOWS"};

// Bit 0 takes the first macro, so bits 0 and 6 give "FIGHTER SKINNED ".
std::string MacrosOf(unsigned features) {
    std::string macros;
    for (const char* macro : kMacros) {
        if (features & 1) macros.append(macro).append(" ");
        features >>= 1;
    }
    return macros;
}

}  // namespace

const gpu::Shader& ToonShader(unsigned features) {
    static std::map<unsigned, gpu::Shader> variants;
    auto found = variants.find(features);
    // A map doesn't move its entries when it grows, so references handed out earlier stay valid.
    if (found == variants.end()) found = variants.try_emplace(features, "toon", MacrosOf(features)).first;
    return found->second;
}

}  // namespace dustup
