#include "sky.glsl"

out vec4 outColor;

#ifdef RAYS
uniform vec2 uRays;  // strength, turn
#endif

void main() {
    vec3 color = Sky();
#ifdef RAYS
    vec2 p = (gl_FragCoord.xy - uScreen * vec2(.5, uHorizon.x)) / uScreen.y;
    color = mix(color, vec3(1), uRays.x * .16 * smoothstep(-.03, .03, cos((atan(p.x, p.y) + uRays.y) * 20.)));
#endif
    outColor = vec4(color, 1);
}
