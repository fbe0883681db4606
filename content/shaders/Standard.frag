// Lit surface: main texture times colour, diffuse forward lighting, fog.
#include "Internal/Lighting.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in float vViewDepth;
out vec4 fragColor;

void main() {
  vec4 albedo = texture(_MainTex, vUv) * _Color;
  vec3 lit = lightSurface(albedo.rgb, normalize(vNormal), vWorldPosition);
  fragColor = vec4(applyFog(lit, vViewDepth), albedo.a);
}
