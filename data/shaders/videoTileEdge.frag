#version 440
// The tile's rim: the picture cut to a rounded box, faded at its edge, with a thin grey rim where
// the outer box covers more than the picture. Drawn only near the tile's edges.
layout(location = 0) in vec2 tileCoord;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float edgeSoftness;
    float radius;
    float shadowSoftness;
    float tileWidth;
    float tileHeight;
    float pieceX;
    float pieceY;
    float width;
    float height;
};
layout(binding = 1) uniform sampler2D src;

float roundedBoxDistance(vec2 p, vec2 b, float r)
{
    return length(max(abs(p) - b + vec2(r), vec2(0.0))) - r;
}

void main()
{
    vec2 size = vec2(tileWidth, tileHeight);
    vec2 p = (tileCoord - vec2(0.5)) * size;
    float d1 = roundedBoxDistance(p, size / 2.0 - vec2(1.0), radius);
    float a = max(1.0 - smoothstep(-edgeSoftness, 2.0 * edgeSoftness, d1), 0.0);
    vec4 c = texture(src, tileCoord);
    vec4 picture = vec4(c.rgb * a, a * a);
    float d2 = roundedBoxDistance(p, size / 2.0, radius);
    float s = 1.0 - smoothstep(-1.0, shadowSoftness, d2);
    fragColor = (picture + (vec4(0.4, 0.4, 0.4, 1.0) - picture) * (s - a)) * qt_Opacity;
}
