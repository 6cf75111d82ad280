// The light that falls on a surface, shared by the vertex and the pixel path of "surface".

uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;

uniform vec4 uBaseColor;
uniform vec3 uEmissionColor;
// x: gloss, y: the share of the colour that needs no light, z: 1 when both sides are drawn.
uniform vec3 uSurface;

#ifdef LAMPS
const int LAMP_COUNT = 4;
uniform vec4 uLampPositions[LAMP_COUNT];  // w: 1 / range squared
uniform vec4 uLampDirections[LAMP_COUNT]; // w: the cosine of the cone's edge
uniform vec4 uLampColors[LAMP_COUNT];     // w: 1 / the width of the cone's soft edge
#endif

// Everything but the sun.
vec3 AmbientAt(vec3 position, vec3 normal) {
    vec3 light = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
#ifdef LAMPS
    for (int lamp = 0; lamp < LAMP_COUNT; ++lamp) {
        vec3 toLamp = uLampPositions[lamp].xyz - position;
        float squared = dot(toLamp, toLamp) + 1e-4;
        toLamp *= inversesqrt(squared);

        float reach = max(1.0 - squared * uLampPositions[lamp].w, 0.0);
        float inCone = -dot(toLamp, uLampDirections[lamp].xyz) - uLampDirections[lamp].w;
        float facing = max(dot(normal, toLamp), 0.0);
        light += uLampColors[lamp].rgb *
                 (reach * reach * facing * clamp(inCone * uLampColors[lamp].w, 0.0, 1.0));
    }
#endif
    return light;
}

vec3 SunOn(vec3 normal) {
    return uSunColor * max(dot(normal, uSunDirection), 0.0);
}

#ifdef GLOSS
uniform vec3 uReflectionTop;
uniform vec3 uReflectionHorizon;

// Paint and glass: a made-up sky and ground mirrored in the surface, stronger towards the rim,
// and a sharp and a broad highlight.
vec3 AddGloss(vec3 lit, vec3 position, vec3 normal, float sunlight) {
    float gloss = uSurface.x;
    vec3 ray = normalize(position - uEye);
    float rise = reflect(ray, normal).y;
    float aboveHorizon = smoothstep(-0.03, 0.05, rise);
    vec3 sky = mix(uReflectionHorizon, uReflectionTop, smoothstep(0.02, 0.55, rise));
    vec3 mirrored = mix(uAmbientGround * 0.15, sky, aboveHorizon);

    float rim = 1.0 - clamp(-dot(ray, normal), 0.0, 1.0);
    lit *= 1.0 + 0.3 * min(gloss, 1.0) * (aboveHorizon - 0.65);
    lit = mix(lit, mirrored, min(gloss * (0.018 + 0.3 * rim * rim * rim), 1.0));

    float glint = log2(clamp(dot(normal, normalize(uSunDirection - ray)), 0.75, 1.0));
    float highlights = 0.7 * exp2(260.0 * glint) + 0.07 * exp2(18.0 * glint);
    return lit + uSunColor * (gloss * sunlight * highlights);
}
#endif

// Adds what the surface emits and the fog in front of it.
vec3 Finish(vec3 lit, vec3 albedo, float fog) {
    return Encode(mix(mix(lit, albedo, uSurface.y) + uEmissionColor, uFogColor, fog));
}
