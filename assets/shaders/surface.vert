// Meshes. Matt surfaces, and glossy ones at the lowest quality, are lit and fogged here, which
// leaves their pixels almost nothing to do; PER_PIXEL hands the work to the fragment stage.

#include "view.glsl"
#include "lighting.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uNormalMatrix;

out vec4 vColor;

#ifdef PER_PIXEL
out vec3 vPosition;
out vec3 vNormal;
#elif defined(SHADOW)
out vec3 vShadedColor;
#endif

#ifdef TEXTURE
out vec2 vUv;
#endif

#ifdef SHADOW
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
out vec3 vShadowPoint;
#endif

void main() {
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    if (uSurface.z * dot(normal, uEye - position) < 0.0) {
        normal = -normal;
    }

    vec4 albedo = uBaseColor * aColor;
    gl_Position = uViewProjection * vec4(position, 1.0);

#ifdef PER_PIXEL
    vColor = albedo;
    vPosition = position;
    vNormal = normal;
#else
    vec3 ambient = AmbientAt(position, normal);
    float fog = FogAt(position);
    vec3 lit = albedo.rgb * (ambient + SunOn(normal));
#ifdef GLOSS
    lit = AddGloss(lit, position, normal, 1.0);
#endif
    vColor = vec4(Finish(lit, albedo.rgb, fog), albedo.a);
#ifdef SHADOW
    vShadedColor = Finish(albedo.rgb * ambient, albedo.rgb, fog);
#endif
#endif

#ifdef TEXTURE
    vUv = aUv;
#endif

#ifdef SHADOW
    // Looking up the shadow a little above the surface keeps it from shading itself.
    vShadowPoint = (uShadowMatrix * vec4(position + normal * uShadowOffset, 1.0)).xyz;
#endif
}
