#version 440
// The tile's inside, away from its rounded edges: the picture as it is, opaque.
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

void main()
{
    fragColor = vec4(texture(src, tileCoord).rgb, 1.0) * qt_Opacity;
}
