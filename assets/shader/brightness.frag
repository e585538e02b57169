// The light added to each channel: 0 leaves the picture as it is, and 1 turns it white.
uniform float u_brightness;

void main() {
    vec4 color = texel();
    gl_FragColor = vec4(clamp(color.rgb + u_brightness * color.a, 0.0, color.a), color.a) * v_color;
}
