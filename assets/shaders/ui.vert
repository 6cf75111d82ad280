// Flat shapes of the UI, and text in the world.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerTexturePoint;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerDistanceToCoverage;

uniform mat4 toClipSpace;

out vec2 texturePoint;
out vec4 color;
flat out vec2 distanceToCoverage;

void main() {
    texturePoint = cornerTexturePoint;
    color = cornerColor;
    distanceToCoverage = cornerDistanceToCoverage;
    gl_Position = toClipSpace * vec4(position, 0.0, 1.0);
}
