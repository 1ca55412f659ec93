// Every mesh in the game. A variant defines one of DEPTH, OUTLINE, PROP, FIGHTER, BACKDROP and UNLIT, and any of
// SKINNED, PATTERNED, WAVY, TEXTURED, PAINTED, LAMPS and SOFT_SHADOWS.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aUvw;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aAccent;   // rgb, crease
layout(location = 5) in vec4 aSurface;  // gloss, outline, glow, pattern / 255

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 uTint;

#ifdef SKINNED
layout(location = 6) in vec4 aBones;
layout(location = 7) in vec4 aWeights;
uniform mat4 uBones[24];

mat4 Placement() {
    ivec4 bone = ivec4(aBones);
    return uBones[bone.x] * aWeights.x + uBones[bone.y] * aWeights.y + uBones[bone.z] * aWeights.z +
           uBones[bone.w] * aWeights.w;
}
#else
uniform mat4 uModel;

mat4 Placement() { return uModel; }
#endif

// Right for any scale along the model's own axes.
vec3 WorldNormal(mat3 m) {
    vec3 squares = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    return normalize(m * (aNormal / max(squares, 1e-12)));
}

#if defined(DEPTH)

void main() { gl_Position = uViewProjection * (Placement() * vec4(aPosition, 1)); }

#elif defined(OUTLINE)

uniform vec2 uScreen;
uniform vec2 uOutline;  // width in pixels, share of the surface's own colour
uniform vec3 uShade;
flat out vec3 vInk;

const vec3 kInk = vec3(.169, .09, .251);

// The hull keeps a constant width on screen, and sits a little behind the surface so that shallow creases stay clean.
void main() {
    mat4 placement = Placement();
    vec3 world = (placement * vec4(aPosition, 1)).xyz;
    world += normalize(world - uEye) * .05 * length(placement[1].xyz);

    vec4 clip = uViewProjection * vec4(world, 1);
    vec4 normal = uViewProjection * vec4(WorldNormal(mat3(placement)), 0);
    vec2 outward = normalize((normal.xy * clip.w - clip.xy * normal.w) * uScreen + 1e-6);
    clip.xy += outward * uOutline.x * aSurface.y * 2. / uScreen * clip.w;

    gl_Position = clip;
    vInk = mix(kInk, aColor.rgb * uTint.rgb * uShade, uOutline.y);
}

#else

out vec3 vWorld;
out vec3 vUvw;
centroid out vec3 vNormal;
centroid out vec4 vColor;
centroid out vec4 vAccent;
centroid out vec2 vFinish;  // gloss, glow

#if defined(PATTERNED) || defined(WAVY)
uniform vec4 uPatterns[39];
flat out vec4 vGrid;
flat out vec4 vMotif;
flat out vec4 vVariety;
#endif

void main() {
    mat4 placement = Placement();
    vWorld = (placement * vec4(aPosition, 1)).xyz;
    vNormal = WorldNormal(mat3(placement));
    vUvw = aUvw;
    vColor = aColor * uTint;
    vAccent = aAccent;
    vFinish = aSurface.xz;
#if defined(PATTERNED) || defined(WAVY)
    int row = 3 * int(aSurface.w * 255. + .5);
    vGrid = uPatterns[row];
    vMotif = uPatterns[row + 1];
    vVariety = uPatterns[row + 2];
#endif
    gl_Position = uViewProjection * vec4(vWorld, 1);
}

#endif
