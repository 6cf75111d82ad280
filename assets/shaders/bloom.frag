uniform sampler2D uPicture;
// One pixel of the target.
uniform vec2 uStep;

in vec2 vUv;
out vec4 oColor;

#ifdef PICK
uniform float uThreshold;

// Judged by brightness as seen, or a blue sky would glow like a lamp.
vec3 Excess(vec2 offset) {
    vec3 color = texture(uPicture, vUv + offset * uStep).rgb;
    float brightness = dot(color, vec3(0.299, 0.587, 0.114));
    return color * clamp((brightness - uThreshold) / max(1.0 - uThreshold, 0.01), 0.0, 1.0);
}

vec3 Glow() {
    return 0.25 * (Excess(vec2(-0.25, -0.25)) + Excess(vec2(0.25, -0.25)) +
                   Excess(vec2(-0.25, 0.25)) + Excess(vec2(0.25, 0.25)));
}
#else
vec3 BothSides(float pixels) {
    return texture(uPicture, vUv + uStep * pixels).rgb + texture(uPicture, vUv - uStep * pixels).rgb;
}

vec3 Glow() {
    return 0.16 * texture(uPicture, vUv).rgb + 0.25 * BothSides(1.45) + 0.125 * BothSides(3.4) +
           0.045 * BothSides(5.35);
}
#endif

void main() {
    oColor = vec4(Glow(), 1.0);
}
