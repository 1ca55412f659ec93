// vec3 Lit(vec3 albedo), for each shading.

uniform vec3 uSun;  // towards it
uniform vec3 uSunlit;
uniform vec3 uHalfLit;
uniform vec3 uShade;

#if defined(UNLIT)

vec3 Lit(vec3 albedo) { return albedo; }

#elif defined(BACKDROP)

#include "sky.glsl"

uniform vec4 uFog;  // the distances, then the depths, at which it begins and is thickest
uniform float uFogShare;

const float kDepthFog = .45;

vec3 Lit(vec3 albedo) {
    vec3 shade = mix(uShade, uSunlit, .55) * vec3(1, .97, 1.05);
    float sun = max(Ramp(.25, .07, dot(normalize(vNormal), uSun)), vFinish.y);
    vec3 color = albedo * mix(mix(shade, uSunlit, vFinish.y), uSunlit, sun);

    float clear = 1. - smoothstep(uFog.x, uFog.y, distance(uEye, vWorld));
    clear *= 1. - kDepthFog * smoothstep(uFog.z, uFog.w, -vWorld.y);
    return mix(color, Haze(), (1. - clear) * uFogShare);
}

#else

uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;  // in world units
uniform float uShadowStrength;
uniform vec4 uToon;  // where the light ends, how softly, and the gains of shade and sun
uniform float uHalfTone;

const vec3 kRim = vec3(1, .93, .85);
const vec3 kCrease = vec3(.85, .74, .86);
const vec3 kBounce = vec3(.14, .07, .02);

// 1 in the sun and 0 in a shadow. Shadows fade out towards the edge of the map.
float Sunlight(vec3 world) {
    vec3 p = (uShadowMatrix * vec4(world, 1)).xyz;
    float strength = uShadowStrength * clamp((1. - max(abs(p.x), abs(p.y))) * 12., 0., 1.);
    p = p * .5 + .5;
#ifdef SOFT_SHADOWS
    const float a = .0011, b = .0004;
    float open = (texture(uShadowMap, p + vec3(a, b, 0)) + texture(uShadowMap, p + vec3(-b, a, 0)) +
                  texture(uShadowMap, p + vec3(-a, -b, 0)) + texture(uShadowMap, p + vec3(b, -a, 0))) * .25;
#else
    float open = texture(uShadowMap, p);
#endif
    return mix(1., smoothstep(.1, .9, open), strength);
}

#ifdef LAMPS
uniform vec4 uLampPlaces[4];  // position, 1 / range
uniform vec4 uLampColors[4];

vec3 Lamplight(vec3 normal) {
    vec3 light = vec3(0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = (uLampPlaces[i].xyz - vWorld) * uLampPlaces[i].w;
        float reach = max(1. - dot(toLamp, toLamp), 0.);
        light += uLampColors[i].rgb * reach * reach * Ramp(-.05, .1, dot(normal, toLamp));
    }
    return light;
}
#endif

vec3 Lit(vec3 albedo) {
    vec3 normal = normalize(vNormal);
    vec3 view = normalize(uEye - vWorld);
#ifdef FIGHTER
    // The light leans towards the camera and skips nearby shadows, so that faces stay lit.
    float facing = dot(normal, normalize(uSun + view * .55)) - .14;
    float open = Sunlight(vWorld + normal * .08 + uSun * 1.1);
    const float rimGain = .7;
#else
    float facing = dot(normal, uSun);
    float open = Sunlight(vWorld + (normal * 2.2 + uSun) * uShadowTexel);
    const float rimGain = .15;
#endif
    float lit = Ramp(uToon.x, uToon.y, facing) * open;
    vec3 sunny = mix(uSunlit, uHalfLit, uHalfTone * (1. - Ramp(uToon.x + .36, uToon.y, facing)));
    vec3 light = mix((uShade + kBounce * max(-normal.y, 0.)) * uToon.z, sunny * uToon.w, lit);
#ifdef LAMPS
    light += Lamplight(normal);
#endif
    vec3 color = albedo * light * mix(vec3(1), kCrease, vAccent.a);

    vec3 rimSide = normalize(vec3(-view.z, .6, view.x));
    float rim = Ramp(.58, .04, 1. - dot(normal, view)) * Ramp(.35, .2, dot(normal, rimSide));
    color = mix(color, mix(min(albedo * 1.35, 1.), kRim, .35), rimGain * rim);

    float highlight = Ramp(.982, .004, dot(normal, normalize(uSun + view)));
    color = mix(color, vec3(1), vFinish.x * .7 * lit * highlight);
    return mix(color, albedo, vFinish.y);
}

#endif
