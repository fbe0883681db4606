// Worn video tape: the picture rolls vertically, its rows waver sideways, the colour channels
// split, and a noise texture and a tracking band run over it.
//   _VerticalOffset    roll, as a share of the picture height (the picture moves down by it, wrapping)
//   _OffsetDistortion  wavering: rows shift sideways by up to 8 / _OffsetDistortion of the width
//                      (0: no wavering)
//   _ColorOffset       red and blue sampled this share of the width to either side
//   _Jitter            phase of the wavering
//   _Random            height of the tracking band, 0 to 1 (0: none)
//   _NoiseTex          noise (white: none); _TextureIntensity how strongly it darkens
// TapeNoiseScan adds scan lines: _ScanLinesColor, one line every _AdjustLines pixel rows.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Time;
uniform sampler2D _NoiseTex;
uniform float _TextureIntensity;
uniform float _VerticalOffset;
uniform float _ColorOffset;
uniform float _OffsetDistortion;
uniform float _Jitter;
uniform float _Random;
#ifdef SCAN_LINES
uniform vec4 _ScanLinesColor;
uniform float _AdjustLines;
#endif

in vec2 vUv;
out vec4 fragColor;

void main() {
  vec2 uv = vUv;
  uv.y = fract(uv.y + _VerticalOffset);
  if (_OffsetDistortion > 0.0) {
    float wave = sin(uv.y * 40.0 + _Time.y * 2.0 + _Jitter * 20.0) * 0.6 + sin(uv.y * 173.0 - _Time.y * 7.0) * 0.4;
    uv.x += wave * 8.0 / _OffsetDistortion;
  }
  vec3 c;
  c.r = texture(_MainTex, vec2(uv.x + _ColorOffset, uv.y)).r;
  c.g = texture(_MainTex, uv).g;
  c.b = texture(_MainTex, vec2(uv.x - _ColorOffset, uv.y)).b;
  if (_Random > 0.0) {
    float band = 1.0 - smoothstep(0.0, 0.02, abs(vUv.y - _Random));
    c += band * 0.25;
  }
  float noise = texture(_NoiseTex, vUv * vec2(1.0, 0.75) + vec2(_Random, _Time.y * 0.37)).r;
  c *= mix(1.0, noise, clamp(_TextureIntensity, 0.0, 1.0) * 0.5);
#ifdef SCAN_LINES
  float rows = max(_AdjustLines, 1.0);
  float line = step(0.5, fract(gl_FragCoord.y / rows));
  c = mix(c, _ScanLinesColor.rgb, _ScanLinesColor.a * line * 0.5);
#endif
  fragColor = vec4(c, 1.0);
}
