// Unlit surface: main texture times colour, with fog.
#include "Internal/Lighting.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;

in vec2 vUv;
in float vViewDepth;
out vec4 fragColor;

void main() {
  vec4 c = texture(_MainTex, vUv) * _Color;
  fragColor = vec4(applyFog(c.rgb, vViewDepth), c.a);
}
