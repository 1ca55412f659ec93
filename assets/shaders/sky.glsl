// The camera looks down and the true horizon is off screen, so the sky is a gradient up the screen itself.

uniform vec2 uScreen;
uniform vec4 uSky[4];  // zenith, low sky, horizon, depths
uniform vec2 uHorizon;  // its height, and how far above it the zenith is, in screens

// 0 at the horizon and 1 at the zenith.
float SkyHeight() { return (gl_FragCoord.y / uScreen.y - uHorizon.x) / uHorizon.y; }

// The colour that distant things fade into.
vec3 Haze() { return mix(uSky[3].rgb, uSky[2].rgb, smoothstep(-1.1, 0., SkyHeight())); }

vec3 Sky() {
    float height = SkyHeight();
    vec3 low = mix(Haze(), uSky[1].rgb, smoothstep(0., .4, height));
    return mix(low, uSky[0].rgb, smoothstep(.25, 1.1, height));
}
