uniform sampler2D uPicture;
uniform vec2 uTexel;

in vec2 vUv;
out vec4 oColor;

#ifdef FXAA
float Brightness(vec2 offset) {
    return dot(texture(uPicture, vUv + offset * uTexel).rgb, vec3(0.299, 0.587, 0.114));
}

// Finds which way an edge runs from the four corners of the pixel, and blurs along it.
vec3 Picture() {
    float lowLeft = Brightness(vec2(-0.5, -0.5));
    float lowRight = Brightness(vec2(0.5, -0.5));
    float highLeft = Brightness(vec2(-0.5, 0.5));
    float highRight = Brightness(vec2(0.5, 0.5));

    vec2 along = vec2(highLeft + highRight - lowLeft - lowRight,
                      lowLeft + highLeft - lowRight - highRight);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -4.0, 4.0) * 0.33 * uTexel;
    return 0.5 * (texture(uPicture, vUv + along).rgb + texture(uPicture, vUv - along).rgb);
}
#else
vec3 Picture() {
    return texture(uPicture, vUv).rgb;
}
#endif

void main() {
#ifdef KEEP_ALPHA
    oColor = texture(uPicture, vUv);
#else
    oColor = vec4(Picture(), 1.0);
#endif
}
