in vec3 vShape;
in vec3 vLight;
out vec4 oColor;

// A hot core in a halo, a long level streak and two short slanted ones.
float Star(vec2 point) {
    float range = length(point);
    float rim = max(1.0 - range, 0.0);
    float slanted = abs(abs(point.x) - abs(point.y));
    return exp(-range * 14.0) * 1.5 + 0.4 * rim * rim * rim + 0.8 * rim * exp(-abs(point.y) * 45.0) +
           0.5 * rim * rim * rim * exp(-slanted * 35.0);
}

// The six-sided opening of the lens.
float Ghost(vec2 point) {
    vec2 folded = abs(point);
    float range = max(folded.y, dot(folded, vec2(0.866, 0.5)));
    return (1.0 - smoothstep(0.7, 0.86, range)) * (0.6 + 0.5 * range);
}

void main() {
    oColor = vec4(vLight * mix(Star(vShape.xy), Ghost(vShape.xy), vShape.z), 0.0);
}
