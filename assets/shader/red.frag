// The share of green and blue that is kept: 1 leaves the picture as it is, and 0 only its red.
uniform float u_redness;

void main() {
    gl_FragColor = texel() * vec4(1.0, u_redness, u_redness, 1.0) * v_color;
}
