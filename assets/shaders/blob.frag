in vec4 vPatch;
in float vStrength;
out vec4 oColor;

void main() {
    float outside = length(max(abs(vPatch.xy) - vPatch.zw, 0.0));
    float light = 0.22 + 0.78 * smoothstep(0.1, 0.8, outside);
    oColor = vec4(0.0, 0.0, 0.0, (1.0 - sqrt(light)) * vStrength);
}
