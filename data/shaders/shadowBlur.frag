#version 440
// One pass of a Gaussian blur of the source's alpha, 17 taps `delta` apart, painted in `color`
// (premultiplied). Across, then down, makes an item's soft shadow.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 delta;
    // One tap's distance in standard deviations.
    float spread;
    vec4 color;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    float alpha = 0.0;
    float total = 0.0;
    for (int i = -8; i <= 8; ++i) {
        float x = float(i) * spread;
        float weight = exp(-0.5 * x * x);
        alpha += weight * texture(source, qt_TexCoord0 + float(i) * delta).a;
        total += weight;
    }
    fragColor = color * (alpha / total) * qt_Opacity;
}
