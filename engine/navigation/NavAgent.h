#pragma once
// A navigation agent: walks its object over the navigation mesh of its kind to a destination,
// keeping out of other agents' way.
//
// - setDestination() computes the path at once: pathPending() is false when it returns. A
//   destination that is not on the mesh is refused and the current path goes on.
// - remainingDistance() runs along the path from the agent, to the partial end of a partial path;
//   it is infinite without a path. Reaching the stopping distance keeps the path (and so a finite
//   remaining distance): the agent just stands.
// - The agent slows with `acceleration` so as to come to rest at `stoppingDistance` from the end.
//   `isStopped` halts it at once and keeps the path.
// - With `updatePosition` the object follows the agent, and the agent follows the object when
//   something else moves it; without it the agent walks alone (nextPosition()) and, when it is set
//   again, starts over from where the object is. `updateRotation` turns the object's heading (its
//   rotation about the vertical only) toward the way it moves, at `angularSpeed`, only while moving.
// - Enabling the agent puts it on the mesh at the point nearest the object, without a path;
//   disabling it drops its path. While disabled (or off the mesh) it ignores setDestination() and
//   warp(), and computes invalid paths. An agent enabled out of reach of the mesh joins it when its
//   object comes within reach (a warning says so once).
// - Agents move in the navigation subsystem's animate pass, after update() and the routines and
//   before lateUpdate(); destinations set in update() are walked toward in the same frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Component.h"

namespace engine {

namespace navimpl {
class AgentMotion;
}
class Navigation;

class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  std::string agentKind = "Humanoid";  // which kind's mesh it walks
  float speed = 3.5f;                   // metres per second
  float acceleration = 8.0f;            // metres per second squared, speeding up and braking
  float angularSpeed = 120.0f;          // degrees per second
  float stoppingDistance = 0.0f;        // metres short of the end where it comes to rest
  bool isStopped = false;
  bool updatePosition = true;
  bool updateRotation = true;
  int areaMask = NavArea::kAllAreas;

  // False (and nothing changes) when the agent is disabled, off the mesh, or `target` is not on it.
  bool setDestination(const Vec3& target);
  // The point last given to setDestination() that was accepted.
  Vec3 destination() const;
  // Puts the agent (and, with updatePosition, the object) at the mesh point nearest `position`,
  // without a path. False when disabled or when no mesh is within reach of `position`.
  bool warp(const Vec3& position);
  // A path from the agent to `target`, without moving. Invalid when the agent is disabled.
  bool calculatePath(const Vec3& target, NavPath& path) const;

  bool hasPath() const;
  bool pathPending() const { return false; }
  NavPathStatus pathStatus() const;
  float remainingDistance() const;
  Vec3 velocity() const;
  // Where the agent stands on the mesh (the object's position too while updatePosition is set).
  Vec3 nextPosition() const;
  bool isOnNavMesh() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Navigation;
  // One frame of movement for these agents (all enabled), together.
  static void stepAll(const std::vector<NavAgent*>& agents, float dt);
  // Puts the agent on the current mesh of its kind (after enabling, or after a bake).
  void place();
  void unplace();
  void beforeStep();
  void afterStep(float dt);
  void turn(float dt);
  void writePose();

  std::unique_ptr<navimpl::AgentMotion> motion_;
  Vec3 written_{0, 0, 0};      // the object's position as the agent last left it
  bool drovePosition_ = false; // updatePosition as of the last step
  std::uint64_t leftVersion_ = ~std::uint64_t(0);  // the transform's version as the last step left it
  bool warnedOffMesh_ = false;
  bool warnedKind_ = false;
};

}  // namespace engine
