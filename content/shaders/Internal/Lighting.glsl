// Forward lighting and fog shared by the surface shaders.
// Lights: uLightPosition.xyz is the position (w 1) or the direction the light travels (w 0);
// uLightColor.rgb is colour times intensity, .a the range in metres; uLightSpot.xyz the spot's
// direction and uLightCone.xy the cosines of its outer and inner half angles (x > 1: not a spot).
#define MAX_LIGHTS 8
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];
uniform vec4 uLightColor[MAX_LIGHTS];
uniform vec4 uLightSpot[MAX_LIGHTS];
uniform vec4 uLightCone[MAX_LIGHTS];  // x cos outer, y cos inner half angle; x > 1: not a spot
uniform vec3 uAmbient;

// 0 off, 1 linear, 2 exponential, 3 exponential squared; uFogParams: density, start, end.
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams;

vec3 lightSurface(vec3 albedo, vec3 normal, vec3 position) {
  vec3 sum = uAmbient;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight;
    float attenuation = 1.0;
    if (uLightPosition[i].w == 0.0) {
      toLight = -uLightPosition[i].xyz;
    } else {
      vec3 d = uLightPosition[i].xyz - position;
      float dist = length(d);
      toLight = d / max(dist, 1e-4);
      float x = dist / max(uLightColor[i].a, 1e-4);
      float window = clamp(1.0 - x * x * x * x, 0.0, 1.0);
      attenuation = window * window / (1.0 + 25.0 * x * x);
      if (uLightCone[i].x <= 1.0) {
        float c = dot(-toLight, uLightSpot[i].xyz);
        attenuation *= smoothstep(uLightCone[i].x, uLightCone[i].y, c);
      }
    }
    sum += uLightColor[i].rgb * max(dot(normal, toLight), 0.0) * attenuation;
  }
  return albedo * sum;
}

float fogFactor(float depth) {
  float f = 1.0;
  if (uFogMode == 1) {
    f = (uFogParams.z - depth) / max(uFogParams.z - uFogParams.y, 1e-4);
  } else if (uFogMode == 2) {
    f = exp(-uFogParams.x * depth);
  } else if (uFogMode == 3) {
    float d = uFogParams.x * depth;
    f = exp(-d * d);
  }
  return clamp(f, 0.0, 1.0);
}

vec3 applyFog(vec3 colour, float depth) { return mix(uFogColor.rgb, colour, fogFactor(depth)); }
