uniform sampler2D uPicture;
uniform mat4 uScreenToDirection;
uniform float uTime;

// xyz: towards the sun. When it is zero the rays come from overhead.
uniform vec4 _LightPos;
uniform float _Intensity;
uniform float _AnimationSpeed;
uniform vec4 _RayColor;

in vec2 vUv;
out vec4 oColor;

// From 0 to 1 around the sun. Whole numbers of waves leave no seam.
float Beams(float angle) {
    float time = uTime * _AnimationSpeed;
    float waves = sin(angle * 17.0 + time * 0.5) + 0.7 * sin(angle * 29.0 - time * 0.8) +
                  0.4 * sin(angle * 61.0 + time * 1.1);
    return smoothstep(-0.4, 1.8, waves);
}

void main() {
    vec4 picture = texture(uPicture, vUv);
    vec3 ray = normalize(mat3(uScreenToDirection) * vec3(vUv * 2.0 - 1.0, 1.0));
    vec3 sun = normalize(_LightPos.xyz + vec3(0.0, 1e-3, 0.0));
    vec3 across = normalize(cross(sun, vec3(1e-3, 1.0, 0.0)));
    float angle = atan(dot(ray, across), dot(ray, cross(sun, across)) + 1e-6);

    // Haze scatters most light onwards, and there is little haze between the eye and the road.
    float scatter = mix(0.12, 0.5, smoothstep(0.3, 1.0, dot(ray, sun)));
    float haze = smoothstep(-0.25, 0.1, ray.y);

    vec3 light = _RayColor.rgb * (_RayColor.a * _Intensity * scatter * haze * Beams(angle));
    oColor = vec4(picture.rgb + (picture.a - picture.rgb) * min(light, 1.0), picture.a);
}
