uniform vec3 uHorizon;
uniform vec3 uTop;

in vec3 vDirection;
out vec4 oColor;

#include "view.glsl"

void main() {
    float height = vDirection.y * inversesqrt(dot(vDirection, vDirection));
    oColor = vec4(Encode(mix(uHorizon, uTop, smoothstep(0.0, 0.3, height))), 1.0);
}
