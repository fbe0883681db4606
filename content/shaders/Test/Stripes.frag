// Test picture: every pixel row has its own grey, row / 255 (rows past 255 wrap).
in vec2 vUv;
out vec4 fragColor;

void main() {
  float row = mod(floor(gl_FragCoord.y), 256.0);
  fragColor = vec4(vec3(row / 255.0), 1.0);
}
