void main() {
    gl_FragColor = texel() * v_color;
}
