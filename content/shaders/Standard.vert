// The stock vertex shader of surfaces: world position, normal and view depth for lighting and fog.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

// Object to world, and its inverse transpose for normals: per instance, so that objects that
// share a mesh and a material are drawn together.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out float vViewDepth;  // metres along the camera's forward axis

void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec4 view = uView * world;
  vWorldPosition = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vViewDepth = view.z;
  gl_Position = uProjection * view;
}
