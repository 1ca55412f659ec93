// See toon.vert for the variants.

out vec4 outColor;

#if defined(DEPTH)

void main() { outColor = vec4(1); }

#elif defined(OUTLINE)

flat in vec3 vInk;

void main() { outColor = vec4(vInk, 1); }

#else

in vec3 vWorld;
in vec3 vUvw;
centroid in vec3 vNormal;
centroid in vec4 vColor;
centroid in vec4 vAccent;
centroid in vec2 vFinish;

uniform vec3 uEye;
uniform vec4 uTint;
uniform vec2 uTextureOffset;
uniform float uFlush;

// 0 below the edge and 1 above it.
float Ramp(float edge, float softness, float x) { return smoothstep(edge - softness, edge + softness, x); }

#if defined(PATTERNED) || defined(WAVY)
#include "patterns.glsl"
#endif
#ifdef PAINTED
#include "paint.glsl"
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif

vec4 Albedo() {
    vec4 albedo = vColor;
#if defined(PATTERNED) || defined(WAVY)
    albedo.rgb = Patterned(albedo.rgb, vAccent.rgb * uTint.rgb, vUvw);
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUvw.xy + uTextureOffset);
    albedo *= vec4(texel.rgb / max(texel.a, .004), texel.a);
#endif
#ifdef PAINTED
    albedo.rgb = Paint(albedo.rgb, vUvw, max(length(dFdx(vUvw)), length(dFdy(vUvw))) * .7, vAccent.r);
#endif
    return albedo;
}

#include "lighting.glsl"

// Keeps dark lines dark and whites bright, so that a hurt face still reads.
vec3 Flushed(vec3 color) {
    float brightness = max(color.r, max(color.g, color.b));
    float whiteness = min(color.r, min(color.g, color.b));
    vec3 red = vec3(.25 + .8 * brightness, vec2(.14, .18) * brightness + .4 * whiteness * whiteness);
    return mix(color, red, .72 * uFlush);
}

void main() {
    vec4 albedo = Albedo();
    outColor = vec4(Flushed(Lit(albedo.rgb)), albedo.a);
}

#endif
