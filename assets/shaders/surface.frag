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
    lit = AddGloss(lit, vPosition, normal, sunlight);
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
