#pragma once
// Physics: queries and settings of the current World's physics world.
//
// Queries take a layer mask (bit n is layer n; default all) and whether triggers count (default:
// they do). A query that starts inside a collider does not report that collider. "All" results are
// sorted by distance. Hit pointers stay valid until the end of the frame (destruction is deferred).
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Camera.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* rigidbody = nullptr;  // the hit collider's attached body, or null
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  // The object that owns the hit body, or the collider's own object when it has none.
  SceneObject* object() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  // The first hit on the segment from start to end.
  static bool linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, int layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide);
  static bool linecast(const Vec3& start, const Vec3& end, int layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide);
  // A sphere of `radius` swept from `origin` along `direction`.
  static bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kAllLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);
  static bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                               int layerMask = kAllLayers,
                                               QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders touching or inside the volume, in scene order of first registration.
  static std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<Collider*> overlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation = Quat(1, 0, 0, 0), int layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
  // Whether a capsule between the two sphere centres overlaps anything.
  static bool checkCapsule(const Vec3& start, const Vec3& end, float radius, int layerMask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
  static bool checkSphere(const Vec3& center, float radius, int layerMask = kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Collide);

  // The collision matrix between layers 0..31 (every pair collides by default).
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);
  // Bit n set when `layer` collides with layer n.
  static int collisionMask(int layer);

  static Vec3 gravity();
  static void setGravity(const Vec3& g);
};

}  // namespace engine
