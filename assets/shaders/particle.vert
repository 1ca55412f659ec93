layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aCore;
layout(location = 4) in vec4 aForm;

uniform mat4 uViewProjection;

out vec2 vPoint;
flat out vec4 vColor;
flat out vec4 vCore;
flat out vec4 vForm;

void main() {
    vPoint = aCorner;
    vColor = aColor;
    vCore = aCore;
    vForm = aForm;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
