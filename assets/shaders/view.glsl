// What every shader of the 3D scene knows about the camera. Light is computed in linear colour
// and encoded for the screen at the end.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uFogColor;
// x: 1 / the fog's distance, y: 1 / the far plane, z: 1 for a surface that takes fog, else 0.
uniform vec3 uFog;

const float FOG_START = 25.0;

vec3 Encode(vec3 linear) {
    return pow(clamp(linear, 1e-6, 1.0), vec3(1.0 / 2.2));
}

// 0 is clear and 1 hidden. It is complete at the far plane, so that nothing pops in.
float FogAt(vec3 position) {
    float range = distance(position, uEye);
    float fog = 1.0 - exp(-pow(max(range - FOG_START, 1e-3) * uFog.x, 1.3));
    return mix(fog, 1.0, smoothstep(0.7, 0.98, range * uFog.y)) * uFog.z;
}
