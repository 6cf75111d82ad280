// The soft dark patch under a car.

#include "view.glsl"

layout(location = 0) in vec3 aPosition;
// xy: metres from the centre, zw: half the size of the darkest part.
layout(location = 1) in vec4 aPatch;
layout(location = 2) in float aStrength;

out vec4 vPatch;
out float vStrength;

// Sliding the patch towards the eye leaves its picture as it is, and keeps it above a road that
// is not quite where the car thinks.
const float LIFT = 0.025;

void main() {
    vPatch = aPatch;
    vStrength = aStrength * (1.0 - FogAt(aPosition));
    gl_Position = uViewProjection * vec4(mix(aPosition, uEye, LIFT), 1.0);
}
