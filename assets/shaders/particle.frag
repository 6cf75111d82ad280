uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef TEXTURE
    oColor = vColor * texture(uTexture, vUv);
#else
    vec2 fromCentre = vUv * 2.0 - 1.0;
    float disc = max(1.0 - dot(fromCentre, fromCentre), 0.0);
    oColor = vColor * (disc * disc);
#endif
}
