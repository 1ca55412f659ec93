// The vertex stage of a pass over the whole target, at the far plane.

layout(location = 0) in vec2 aCorner;
out vec2 vUv;

void main() {
    vUv = aCorner * .5 + .5;
    gl_Position = vec4(aCorner, 1, 1);
}
