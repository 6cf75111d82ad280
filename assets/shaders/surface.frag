in vec4 vColor;
out vec4 oColor;

#ifdef SHADOW
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
in vec3 vShadowPoint;

// 1 in the sun, 0 in shadow. Shadows fade out towards the edge of the map.
float Sunlight() {
    vec3 along = vec3(0.9, 0.4, 0.0) * uShadowTexel;
    vec3 across = vec3(-along.y, along.x, 0.0);
    float light = texture(uShadowMap, vShadowPoint + along) +
                  texture(uShadowMap, vShadowPoint - along) +
                  texture(uShadowMap, vShadowPoint + across) +
                  texture(uShadowMap, vShadowPoint - across);

    vec3 fromCentre = abs(vShadowPoint - 0.5);
    float edge = max(max(fromCentre.x, fromCentre.y), fromCentre.z);
    return mix(light * 0.25, 1.0, smoothstep(0.42, 0.5, edge));
}
#else
float Sunlight() {
    return 1.0;
}
#endif

#ifdef PER_PIXEL

#include "view.glsl"
#include "lighting.glsl"

uniform vec3 uReflectionTop;
uniform vec3 uReflectionHorizon;

in vec3 vPosition;
in vec3 vNormal;

#ifdef TEXTURE
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#ifdef BLUR
uniform float uBlur;

const int BLUR_TAPS = 6;
// The share of the texture's length that full blur smears over.
const float BLUR_LENGTH = 0.16;

vec4 Texel() {
    // Each pixel starts its taps elsewhere, which turns their ghost images into fine grain.
    float start = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < BLUR_TAPS; ++tap) {
        float along = (float(tap) + start) / float(BLUR_TAPS) - 0.5;
        sum += textureGrad(uTexture, vUv + vec2(0.0, along * uBlur * BLUR_LENGTH), dFdx(vUv),
                           dFdy(vUv));
    }
    return sum / float(BLUR_TAPS);
}
#elif defined(TEXTURE)
vec4 Texel() {
    return texture(uTexture, vUv);
}
#endif

// Paint and glass: a made-up sky and ground mirrored in the surface, stronger towards the rim,
// and a sharp and a broad highlight.
vec3 AddGloss(vec3 lit, vec3 normal, float sunlight) {
    float gloss = uSurface.x;
    vec3 ray = normalize(vPosition - uEye);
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

vec4 Shade() {
    vec4 albedo = vColor;
#ifdef TEXTURE
    vec4 texel = Texel();
    albedo *= vec4(pow(texel.rgb / max(texel.a, 1e-3) + 1e-6, vec3(2.2)), texel.a);
#endif

    vec3 normal = normalize(vNormal);
    float sunlight = Sunlight();
    vec3 lit = albedo.rgb * (AmbientAt(vPosition, normal) + SunOn(normal) * sunlight);
#ifdef GLOSS
    lit = AddGloss(lit, normal, sunlight);
#endif
    return vec4(Finish(lit, albedo.rgb, FogAt(vPosition)), albedo.a);
}

#elif defined(SHADOW)

in vec3 vShadedColor;

vec4 Shade() {
    return vec4(mix(vShadedColor, vColor.rgb, Sunlight()), vColor.a);
}

#else

vec4 Shade() {
    return vColor;
}

#endif

void main() {
    vec4 color = Shade();
#ifdef BLEND
    oColor = vec4(color.rgb * color.a, color.a);
#else
    oColor = vec4(color.rgb, 1.0);
#endif
}
