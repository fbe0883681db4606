// Old television: the picture is shown as _Resolution scan lines over its height, each line lit
// at its centre and dimmed toward its edges by exp2(_HardScan * d * d), d the distance from the
// centre in line heights (-0.5 to 0.5). _HardScan is negative: -8 dims the edges to a quarter;
// 0 gives flat lines.
uniform sampler2D _MainTex;
uniform float _HardScan;
uniform float _Resolution;

in vec2 vUv;
out vec4 fragColor;

void main() {
  float lines = max(_Resolution, 1.0);
  float position = vUv.y * lines;
  float d = fract(position) - 0.5;
  float scan = clamp(exp2(_HardScan * d * d), 0.0, 1.0);
  vec2 uv = vec2(vUv.x, (floor(position) + 0.5) / lines);
  fragColor = vec4(texture(_MainTex, uv).rgb * scan, 1.0);
}
