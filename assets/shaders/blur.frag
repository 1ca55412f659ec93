// One axis of a Gaussian blur; with COPY, a plain enlargement.

in vec2 vUv;
out vec4 outColor;

uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uGain;

void main() {
#ifdef COPY
    outColor = texture(uSource, vUv) * uGain;
#else
    outColor = texture(uSource, vUv) * .227 +
               (texture(uSource, vUv + uStep * 1.385) + texture(uSource, vUv - uStep * 1.385)) * .316 +
               (texture(uSource, vUv + uStep * 3.231) + texture(uSource, vUv - uStep * 3.231)) * .07;
#endif
}
