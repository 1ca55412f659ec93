in vec2 vUv;
in vec4 vColor;
in vec2 vEffect;  // x: the level at which a glyph's distance field is cut, 0 for a picture. y: how muted.

uniform sampler2D uTexture;
uniform float uFieldPerUv;  // How much a distance field changes over one unit of texture coordinates.

out vec4 fragColor;

const vec3 kLuminance = vec3(0.3, 0.59, 0.11);
const vec3 kMutedTint = vec3(0.94, 0.92, 1.06);

void main() {
    vec4 texel = texture(uTexture, vUv);

    float fieldPerPixel = length(vec2(dFdx(vUv.x), dFdy(vUv.x))) * uFieldPerUv;
    float coverage = clamp((texel.a - vEffect.x) / max(fieldPerPixel, 1e-4) + 0.5, 0.0, 1.0);

    vec4 muted = 0.7 * vec4(dot(texel.rgb, kLuminance) * kMutedTint, texel.a);
    fragColor = vColor * (vEffect.x > 0.0 ? vec4(coverage) : mix(texel, muted, vEffect.y));
}
