const vec3 LUMA = vec3(0.299, 0.587, 0.114);

void main() {
    vec4 color = texel() * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, LUMA)), color.a);
}
