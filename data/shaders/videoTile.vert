#version 440
// One piece of a video tile: the piece's texture coordinates become the tile's, so that each piece
// samples its own part of the picture and the edge pieces find the tile's corners.
layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 tileCoord;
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
out gl_PerVertex { vec4 gl_Position; };

void main()
{
    tileCoord = (vec2(pieceX, pieceY) + qt_MultiTexCoord0 * vec2(width, height)) / vec2(tileWidth, tileHeight);
    gl_Position = qt_Matrix * qt_Vertex;
}
