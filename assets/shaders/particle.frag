// Every particle is a distance field inside the unit circle, so it is crisp at any size.

in vec2 vPoint;
flat in vec4 vColor;
flat in vec4 vCore;
flat in vec4 vForm;  // Bytes: shape, ink mode, age, seed.

uniform float uLineWidth;  // Pixels.

out vec4 outColor;

// As ParticleShape.
const int kPuff = 0, kStar = 1, kBurst = 2, kTwinkle = 3, kSpark = 4, kChip = 5, kShard = 6, kDrop = 7,
          kFlame = 8, kBubble = 9, kRing = 10, kTarget = 11, kSplat = 12;
// As InkMode.
const int kNoInk = 0, kInkEdge = 1, kInkOnly = 2, kInsideInk = 3;

const vec3 kInk = vec3(0.169, 0.090, 0.251);
const vec3 kShade = vec3(0.84, 0.79, 0.95);
const float kPi = 3.14159265;

float Hash(float n) {
    return fract(sin(n * 12.9898) * 437.585);
}

// `ragged` shortens each point by up to that share.
float Star(vec2 p, float points, float waist, float ragged, float seed) {
    float sector = kPi / points;
    float angle = atan(p.x, p.y);
    float spike = floor(angle / (2.0 * sector) + 0.5);
    angle = abs(angle - spike * 2.0 * sector);
    vec2 tip = vec2(0.0, 0.93 - ragged * Hash(mod(spike + points, points) + seed));
    vec2 edge = waist * vec2(sin(sector), cos(sector)) - tip;
    vec2 q = length(p) * vec2(sin(angle), cos(angle)) - tip;
    float away = length(q - edge * clamp(dot(q, edge) / dot(edge, edge), 0.0, 1.0));
    return away * sign(edge.x * q.y - edge.y * q.x) - 0.06;
}

// Round at the top, pointed at the bottom.
float Teardrop(vec2 p) {
    const float kHead = 0.6, kTail = 0.08, kLength = 1.28, kSlope = (kHead - kTail) / kLength;
    vec2 q = vec2(abs(p.x), 0.38 - p.y);
    vec2 side = vec2(sqrt(1.0 - kSlope * kSlope), kSlope);
    float along = dot(q, vec2(-side.y, side.x));
    if (along < 0.0) return length(q) - kHead;
    if (along > side.x * kLength) return length(q - vec2(0.0, kLength)) - kTail;
    return dot(q, side) - kHead;
}

float Splat(vec2 p, float seed) {
    float away = length(p) - 0.46;
    for (int i = 0; i < 7; ++i) {
        float luck = Hash(float(i) + seed);
        float angle = (float(i) + luck * 0.6) * 2.0 * kPi / 7.0;
        vec2 tip = vec2(sin(angle), cos(angle)) * (0.55 + 0.28 * luck);
        float along = clamp(dot(p, tip) / dot(tip, tip), 0.0, 1.0);
        float arm = length(p - tip * along) - (0.19 - 0.06 * luck) * along * along;
        float blend = max(0.16 - abs(away - arm), 0.0);
        away = min(away, arm) - blend * blend * 1.5;
    }
    return away;
}

// Distances to the silhouette, to the part in the core colour, and to the part in the light.
vec3 Distances(int shape, vec2 p, float age, float seed) {
    const float kNowhere = 9.0, kEverywhere = -9.0;
    float r = length(p);
    switch (shape) {
        case kPuff:
            return vec3(r - 0.98, length(p - vec2(-0.1, 0.2)) - 0.8 * (1.0 - age),
                        length(p - vec2(-0.14, 0.3)) - 0.95);
        case kStar:
            return vec3(Star(p, 5.0, 0.46, 0.0, 0.0), length(p - vec2(-0.13, 0.18)) - 0.12, kEverywhere);
        case kBurst:
            return vec3(Star(p, 9.0, 0.43, 0.22, seed), Star(p / 0.66, 9.0, 0.41, 0.22, seed) * 0.66, kEverywhere);
        case kTwinkle:
            return vec3(Star(p, 4.0, 0.22, 0.0, 0.0), r - 0.16, kEverywhere);
        case kSpark:
            return vec3(Teardrop(p), Teardrop(p * 1.7 - vec2(0.0, 0.3)) / 1.7, kEverywhere);
        case kChip:
            return vec3(length(max(abs(p) - vec2(0.55, 0.35), 0.0)) - 0.2, kNowhere, -0.2 - p.y);
        case kShard:
            return vec3(Star(p, 3.0, 0.42, 0.4, seed), abs(p.x + p.y * 0.4 + 0.05) - 0.08, kEverywhere);
        case kDrop:
            return vec3(Teardrop(p), length(p - vec2(-0.2, 0.55)) - 0.15, Teardrop(p - vec2(-0.18, 0.12)));
        case kFlame:
            p = vec2(p.x + 0.16 * max(p.y + 0.3, 0.0) * sin(p.y * 4.0 - age * 12.0 + seed), -p.y);
            return vec3(Teardrop(p), Teardrop(p * 1.6 - vec2(0.0, 0.34)) / 1.6 + age * 0.25, kEverywhere);
        case kBubble:
            return vec3(min(abs(r - 0.87) - 0.1, length(p - vec2(-0.32, 0.36)) - 0.2), r - 0.72, kEverywhere);
        case kRing:
            return vec3(max(r - 0.98, 0.96 - 0.24 * (1.0 - age) * (1.0 - age) - r), kNowhere, kEverywhere);
        case kTarget:
            return vec3(r - 0.98, min(0.88 - r, r - 0.88 * age), kEverywhere);
        default:
            return vec3(Splat(p, seed), length((p - vec2(-0.16, 0.2)) * vec2(1.0, 1.8)) - 0.16,
                        Splat(p - vec2(-0.03, 0.08), seed));
    }
}

void main() {
    int inkMode = int(vForm.y + 0.5);
    vec3 distances = Distances(int(vForm.x + 0.5), vPoint, vForm.z / 255.0, vForm.w);
    float pixel = min(length(vec2(dFdx(vPoint.x), dFdy(vPoint.x))), 0.5);
    float line = inkMode == kNoInk ? 0.0 : min(uLineWidth * pixel, 0.16);
    vec3 inside = clamp(0.5 - distances / pixel, 0.0, 1.0);
    float withinInk = clamp(0.5 - (distances.x + line) / pixel, 0.0, 1.0);

    vec4 color = mix(vec4(vColor.rgb * mix(kShade, vec3(1.0), inside.z), vColor.a), vCore, inside.y);
    if (inkMode == kInkEdge) color.rgb = mix(kInk, color.rgb, withinInk);
    if (inkMode == kInkOnly) color.rgb = kInk;
    color.a *= inkMode == kInsideInk ? withinInk : inside.x;
    outColor = vec4(color.rgb * color.a, color.a);
}
