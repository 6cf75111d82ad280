// Copies the finished 3D picture to the window.

#include "screen.glsl"

out vec2 vUv;

void main() {
    vec2 corner = ScreenCorner();
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
