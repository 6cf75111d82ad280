// The stars and ghosts of lens flares, which arrive in clip space.

layout(location = 0) in vec3 aPosition;
// xy: from -1 to 1 across the picture, z: 0 for a star and 1 for a ghost.
layout(location = 1) in vec3 aShape;
layout(location = 2) in vec4 aColor;

out vec3 vShape;
out vec3 vLight;

void main() {
    vShape = aShape;
    vLight = aColor.rgb * aColor.a;
    gl_Position = vec4(aPosition, 1.0);
}
