uniform sampler2D uPicture;
uniform sampler2D uBloom;
// x: bloom, y: saturation, z: contrast, w: vignette.
uniform vec4 uGrade;

in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 picture = texture(uPicture, vUv);
    vec3 color = picture.rgb + (1.0 - picture.rgb) * texture(uBloom, vUv).rgb * uGrade.x;

    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, uGrade.y);
    color = (color - 0.5) * uGrade.z + 0.5;

    vec2 fromCentre = vUv - 0.5;
    color *= 1.0 - uGrade.w * smoothstep(0.1, 0.5, dot(fromCentre, fromCentre));
    oColor = vec4(color, picture.a);
}
