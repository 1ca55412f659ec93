// All the grid patterns are one formula, a motif in each cell, because a software renderer runs every branch for
// every pixel. Their numbers are in pattern_table.cpp.

flat in vec4 vGrid;     // slant, stagger, checker, walls only
flat in vec4 vMotif;    // half width, half height, radius, accent outside
flat in vec4 vVariety;  // uneven tone, share lit, share left out, wavy

const vec3 kLitWindow = vec3(1, .97, .78);

float Hash(vec2 cell) {
    float h = fract(dot(cell, vec2(.7549, .5698)) + .31);
    return fract(h * (h * 57.3 + 11.1));
}

// `pixel` is the size of a pixel along each axis of `p`.
vec3 Grid(vec3 base, vec3 accent, vec2 p, vec2 pixel, float shown) {
    p += .25 * vGrid.z;
    p.x += p.y * vGrid.x + floor(p.y) * vGrid.y;
    pixel.x += pixel.y * vGrid.x * .5;

    float chance = Hash(floor(p));
    vec2 stray = (fract(chance * vec2(37, 91)) - .5) * .6 * vVariety.z;
    vec2 q = abs(fract(p) - .5 + stray);
    vec2 within = clamp((vMotif.xy - q) / pixel + .5, 0., 1.);
    float size = max(pixel.x, pixel.y);
    float motif = mix(within.x * within.y, within.x + within.y - 2. * within.x * within.y, vGrid.z);
    motif *= clamp((vMotif.z - length(q)) / size + .5, 0., 1.) * step(vVariety.z, chance);

    // Far away, where it would shimmer, a pattern gives way to its mean colour.
    float near = 1. - smoothstep(.15, .45, size);
    vec2 span = min(2. * vMotif.xy, 1.);
    motif = mix(span.x * span.y * (1. + vGrid.z) * (1. - vVariety.z), motif, near);

    base *= 1. + (chance - .5) * vVariety.x * near;
    accent = chance < vVariety.y ? kLitWindow : accent;
    return mix(base, accent, abs(vMotif.w - motif) * shown);
}

#ifdef WAVY
uniform float uTime;

vec3 Waves(vec3 base, vec3 accent, vec2 p, vec2 pixel) {
    vec2 q = p * 6.2832;
    float swell = sin(3. * q.x + 2. * q.y + .5 * uTime) * .5 + sin(2. * q.x - 3. * q.y - .4 * uTime) * .45;
    float height = sin(7. * q.y + .9 * sin(8. * q.x + uTime) + 2. * swell) * .6 + swell;
    float softness = 16. * max(pixel.x, pixel.y);
    float near = 1. - smoothstep(.3, .9, softness);
    base = mix(base, accent, .16 * Ramp(.3, softness, height) * near);
    return mix(base, accent, Ramp(1.2, softness * .6, height) * near);
}
#endif

vec3 Patterned(vec3 base, vec3 accent, vec3 uvw) {
    vec3 dx = dFdx(uvw);
    vec3 dy = dFdy(uvw);
    vec3 face = abs(cross(dx, dy));
    bool level = face.y > .9 * max(face.x, face.z);
    bool side = face.x > 1.1 * face.z;

    vec3 width = sqrt(dx * dx + dy * dy) + 1e-6;
    vec2 pixel = level ? width.xz : side ? width.zy : width.xy;
    vec2 p = (level ? uvw.xz : side ? uvw.zy : uvw.xy) + uTextureOffset;

    vec3 color = base;
#ifdef PATTERNED
    color = Grid(base, accent, p, pixel, level ? 1. - vGrid.w : 1.);
#endif
#ifdef WAVY
    color = mix(color, Waves(base, accent, p, pixel), vVariety.w);
#endif
    return color;
}
