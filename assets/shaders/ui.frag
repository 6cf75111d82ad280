// A plain shape, a PICTURE or a glyph's DISTANCE_FIELD. Colours are sRGB and premultiplied.

in vec2 texturePoint;
in vec4 color;
flat in vec2 distanceToCoverage;

uniform highp sampler2D picture;

out vec4 result;

void main() {
#if defined(DISTANCE_FIELD)
    float field = texture(picture, texturePoint).r;
    result = color * clamp(field * distanceToCoverage.x + distanceToCoverage.y, 0.0, 1.0);
#elif defined(PICTURE)
    result = color * texture(picture, texturePoint);
#else
    result = color;
#endif
}
