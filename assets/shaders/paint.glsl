// Clothes, faces and markings: lists of flat distance shapes, projected through the model.
// Stencil::Pack and Paint write the uniforms.

const int LAYER_COUNT = 7;
const int MAX_STENCILS = 48;

const int FORM = 3, PATCH = 0, OVAL = 1, WEDGE = 2;
const int MIRRORED = 4, FRONT = 8, BACK = 16, FROM_ABOVE = 32, FROM_SIDE = 64, WITHIN = 128;

const vec3 PAINT_INK = vec3(0.169, 0.09, 0.251);
const float JOIN_WIDTH = 0.07;

// Four vectors a stencil:
//   centre, half size
//   cosine and sine of the tilt, rounding, half the stroke
//   colour as 24 bits, half the ink, flags, clip distance
//   clip normal, spacing
uniform vec4 uStencils[MAX_STENCILS * 4];
uniform vec4 uLayerEnds[2];

int LayerEnd(int layer) {
    return int(uLayerEnds[layer / 4][layer % 4]);
}

float FormDistance(int form, vec2 p, vec2 size, float rounding) {
    if (form == PATCH) {
        vec2 past = abs(p) - size + rounding;
        return length(max(past, 0.0)) + min(max(past.x, past.y), 0.0) - rounding;
    }
    if (form == OVAL) {
        float scaled = length(p / size) + 1e-5;
        return scaled * (scaled - 1.0) / (length(p / (size * size)) + 1e-5);
    }
    if (form == WEDGE) {
        vec2 slope = normalize(vec2(2.0 * size.y, size.x));
        return max(dot(vec2(abs(p.x), p.y - size.y), slope), -p.y - size.y);
    }
    // A star: fold the plane into half of its top point.
    const vec2 FOLD = vec2(0.809017, -0.587785);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(FOLD, p), 0.0) * FOLD;
    p -= 2.0 * max(dot(FOLD * vec2(-1, 1), p), 0.0) * FOLD * vec2(-1, 1);
    return dot(vec2(abs(p.x), p.y - size.y), vec2(0.9, 0.436));
}

vec3 Paint(vec3 albedo, vec3 uvw, float pixel, float zone) {
    float place = zone * float(LAYER_COUNT);
    float joinPixel = min(fwidth(place) * 0.7, 0.3) + 0.001;
    int layer = clamp(int(place + 0.5), 0, LAYER_COUNT);
    if (layer == 0)
        return albedo;

    float host = -1e3;
    for (int i = LayerEnd(layer - 1), end = LayerEnd(layer); i < end; ++i) {
        vec4 box = uStencils[i * 4], shape = uStencils[i * 4 + 1];
        vec4 style = uStencils[i * 4 + 2], cuts = uStencils[i * 4 + 3];
        int flags = int(style.z);

        vec2 p = vec2((flags & FROM_SIDE) != 0 ? uvw.z : uvw.x, (flags & FROM_ABOVE) != 0 ? uvw.z : uvw.y);
        if ((flags & MIRRORED) != 0)
            p.x = abs(p.x);
        p -= box.xy;
        float clipped = dot(p, cuts.xy) - style.w;
        p = vec2(dot(p, shape.xy), dot(p, vec2(-shape.y, shape.x)));
        p -= cuts.zw * round(p / max(cuts.zw, 1e-3));

        float edge = FormDistance(flags & FORM, p, box.zw, shape.z);
        if (shape.w > 0.0)
            edge = abs(edge) - shape.w;
        edge = max(edge, clipped);
        if ((flags & (FRONT | BACK)) != 0)
            edge = max(edge, (flags & FRONT) != 0 ? -uvw.z : uvw.z);
        if ((flags & WITHIN) != 0)
            edge = max(edge, host);
        else
            host = edge + style.y;

        vec3 color = vec3(ivec3(style.x) >> ivec3(16, 8, 0) & 255) / 255.0;
        albedo = mix(color, albedo, smoothstep(-pixel, pixel, edge));
        if (style.y > 0.0) {
            float cover = smoothstep(-pixel, pixel, edge + style.y) - smoothstep(-pixel, pixel, edge - style.y);
            albedo = mix(albedo, PAINT_INK, cover);
        }
    }
    float fromJoin = abs(fract(place) - 0.5);
    return mix(PAINT_INK, albedo, smoothstep(JOIN_WIDTH - joinPixel, JOIN_WIDTH + joinPixel, fromJoin));
}
