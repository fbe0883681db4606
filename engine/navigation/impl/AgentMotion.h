#pragma once
// The simulated body of a navigation agent: where it stands on the mesh, the corridor of polygons
// it follows, and its velocity. Agents step together so that they can keep out of each other's way.
#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/navigation/impl/TiledNavMesh.h"

namespace engine::navimpl {

// What the agent's owner sets, read each step.
struct AgentSettings {
  float speed = 0;             // metres per second
  float acceleration = 0;      // metres per second squared
  float stoppingDistance = 0;  // metres
  bool stopped = false;
  int areaMask = NavArea::kAllAreas;
};

struct StepAgent;

class AgentMotion {
 public:
  AgentMotion();

  // Puts the agent at the mesh point nearest `p` (within the kind's reach) and drops its path.
  // When there is none, nothing changes.
  bool place(TiledNavMesh* mesh, const Vec3& p, int areaMask);
  void unplace();
  bool placed() const { return mesh_ != nullptr; }
  TiledNavMesh* mesh() const { return mesh_; }

  // A new path to `target`. A target that is not on the mesh leaves the current path as it is.
  bool plan(const Vec3& target, int areaMask);
  // After the mesh changed: back onto it if the ground went, and a fresh path to the destination.
  void followMeshChanges(int areaMask);
  void clearPath();
  // The path from the agent's position, without following it.
  bool pathTo(const Vec3& target, int areaMask, NavPath& path) const;

  bool hasPath() const { return hasPath_; }
  NavPathStatus status() const { return hasPath_ ? status_ : NavPathStatus::Invalid; }
  const Vec3& destination() const { return destination_; }
  const Vec3& position() const { return position_; }
  const Vec3& velocity() const { return velocity_; }
  // Metres along the path to its end; infinity without a path.
  float remainingDistance(int areaMask) const;

  float radius() const { return mesh_ ? mesh_->kind().radius : 0.0f; }
  float height() const { return mesh_ ? mesh_->kind().height : 0.0f; }

 private:
  friend void stepAgents(std::vector<StepAgent>& agents, float dt);
  // The next few corners from the position and the length through them; with `exact`, or when the
  // path ends among them, the length of the whole way.
  void refreshCorners(int areaMask, bool exact) const;
  void refreshCorners(const dtQueryFilter& filter, bool exact) const;

  TiledNavMesh* mesh_ = nullptr;
  std::uint64_t meshVersion_ = 0;
  dtPathCorridor corridor_;
  dtLocalBoundary boundary_;
  Vec3 position_{0, 0, 0};
  Vec3 velocity_{0, 0, 0};
  Vec3 destination_{0, 0, 0};
  NavPathStatus status_ = NavPathStatus::Invalid;
  bool hasPath_ = false;

  // The next straight-path corners from the position, kept until the agent or its path moves, and
  // the length along them: the whole remaining way when remainingExact_, otherwise a lower bound.
  mutable std::vector<Vec3> corners_;
  mutable float remaining_ = std::numeric_limits<float>::infinity();
  mutable bool cornersValid_ = false;
  mutable bool remainingExact_ = false;
  mutable std::vector<float> cornerScratch_;
  mutable std::vector<unsigned char> flagScratch_;
  mutable std::vector<dtPolyRef> refScratch_;

  // Scratch of one step.
  Vec3 desiredVelocity_{0, 0, 0};
  Vec3 avoidVelocity_{0, 0, 0};
  Vec3 next_{0, 0, 0};
  Vec3 push_{0, 0, 0};
  float toGo_ = 0;
};

struct StepAgent {
  AgentMotion* motion;
  AgentSettings settings;
};

// One frame of movement for every placed agent: steering along its path, avoiding the others, and
// moving over the mesh surface (never off it).
void stepAgents(std::vector<StepAgent>& agents, float dt);

}  // namespace engine::navimpl
