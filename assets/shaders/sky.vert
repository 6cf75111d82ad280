// The gradient behind everything.

#include "screen.glsl"

// Turns a point of the screen into the direction that it looks in.
uniform mat4 uScreenToDirection;

out vec3 vDirection;

void main() {
    vec2 corner = ScreenCorner();
    vDirection = mat3(uScreenToDirection) * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
