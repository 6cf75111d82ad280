uniform sampler2D uPicture;
uniform bool uIsUpsideDown;

uniform float _BlurAmount;
// Lies over the picture: red is blurred fully, black stays sharp.
uniform sampler2D _MaskTex;

in vec2 vUv;
out vec4 oColor;

const int TAPS = 6;
// The share of the way to the middle that full blur smears over.
const float REACH = 0.2;

float Mask() {
#ifdef HAS_MaskTex
    return texture(_MaskTex, vec2(vUv.x, uIsUpsideDown ? vUv.y : 1.0 - vUv.y)).r;
#else
    return 1.0;
#endif
}

void main() {
    vec2 stride = (0.5 - vUv) * (_BlurAmount * Mask() * REACH / float(TAPS));

    // Each pixel starts its taps elsewhere, which turns their ghost images into fine grain.
    float start = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < TAPS; ++tap) {
        sum += texture(uPicture, vUv + stride * (float(tap) + start));
    }
    oColor = sum / float(TAPS);
}
