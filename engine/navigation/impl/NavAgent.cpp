#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/impl/AgentMotion.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

const ComponentClass<NavAgent> registration("NavAgent", [](auto& c) {
  c.field("agentKind", &NavAgent::agentKind);
  c.field("speed", &NavAgent::speed, Range::atLeast(0));
  c.field("acceleration", &NavAgent::acceleration, Range::atLeast(0));
  c.field("angularSpeed", &NavAgent::angularSpeed, Range::atLeast(0));
  c.field("stoppingDistance", &NavAgent::stoppingDistance, Range::atLeast(0));
  c.field("isStopped", &NavAgent::isStopped);
  c.field("updatePosition", &NavAgent::updatePosition);
  c.field("updateRotation", &NavAgent::updateRotation);
  c.field("areaMask", &NavAgent::areaMask);
});

constexpr float kOutsideMove = 1e-4f;  // metres the object may drift (rounding) before it counts as moved
constexpr float kTurnSpeed = 1e-3f;    // metres per second below which the agent does not turn

navimpl::TiledNavMesh* meshFor(const NavAgent& agent, const std::string& kind, bool& unknownKind) {
  Navigation* nav = agent.world().subsystem<Navigation>();
  if (!nav) return nullptr;
  int index = nav->kindIndex(kind);
  unknownKind = index < 0;
  if (index < 0) index = 0;
  NavMeshData* data = nav->mesh(index);
  return data ? &data->backend() : nullptr;
}

}  // namespace

NavAgent::NavAgent() : motion_(std::make_unique<navimpl::AgentMotion>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::onEnable() {
  if (Navigation* nav = world().subsystem<Navigation>()) nav->addAgent(*this);
  motion_->unplace();
  place();
}

void NavAgent::onDisable() {
  if (Navigation* nav = world().subsystem<Navigation>()) nav->removeAgent(*this);
  motion_->unplace();
}

void NavAgent::unplace() { motion_->unplace(); }

void NavAgent::place() {
  bool unknownKind = false;
  navimpl::TiledNavMesh* mesh = meshFor(*this, agentKind, unknownKind);
  if (!mesh) return;  // nothing baked yet: the bake places every agent
  if (unknownKind && !warnedKind_) {
    log::warning("NavAgent on \"" + object().path() + "\": no agent kind \"" + agentKind + "\"; it walks the first kind's mesh");
    warnedKind_ = true;
  }
  if (motion_->place(mesh, transform().position(), areaMask)) {
    drovePosition_ = updatePosition;
    writePose();
  }
}

void NavAgent::writePose() {
  if (!updatePosition || !motion_->placed()) return;
  transform().setPosition(motion_->position());
  written_ = transform().position();
}

bool NavAgent::setDestination(const Vec3& target) {
  if (!isActiveAndEnabled() || !motion_->placed()) return false;
  return motion_->plan(target, areaMask);
}

Vec3 NavAgent::destination() const { return motion_->destination(); }

bool NavAgent::warp(const Vec3& position) {
  if (!isActiveAndEnabled()) return false;
  bool unknownKind = false;
  if (!motion_->place(meshFor(*this, agentKind, unknownKind), position, areaMask)) return false;
  drovePosition_ = updatePosition;
  writePose();
  return true;
}

bool NavAgent::calculatePath(const Vec3& target, NavPath& path) const {
  if (!isActiveAndEnabled()) {
    path.clear();
    return false;
  }
  return motion_->pathTo(target, areaMask, path);
}

bool NavAgent::hasPath() const { return motion_->hasPath(); }
NavPathStatus NavAgent::pathStatus() const { return motion_->status(); }
float NavAgent::remainingDistance() const { return motion_->remainingDistance(areaMask); }
Vec3 NavAgent::velocity() const { return motion_->velocity(); }
Vec3 NavAgent::nextPosition() const { return motion_->placed() ? motion_->position() : transform().position(); }
bool NavAgent::isOnNavMesh() const { return isActiveAndEnabled() && motion_->placed(); }

void NavAgent::beforeStep() {
  if (!motion_->placed()) {
    // Enabled off the mesh (or before a scene's mesh was baked): it joins the mesh once the object
    // stands within reach of it. Said once, at the first step, when every bake is done.
    place();
    if (!motion_->placed()) {
      bool unknownKind = false;
      if (meshFor(*this, agentKind, unknownKind) && !warnedOffMesh_) {
        log::warning("NavAgent on \"" + object().path() + "\": no navigation mesh within reach of its position");
        warnedOffMesh_ = true;
      }
      return;
    }
  }
  motion_->followMeshChanges(areaMask);
  if (!motion_->placed()) return;
  // Moved by something else since the last step, or driving the object again after a pause: the
  // agent goes on from where the object is, to the same destination. An untouched transform is
  // where the agent left it.
  if (updatePosition && (!drovePosition_ || transform().version() != leftVersion_)) {
    const Vec3 at = transform().position();
    if (!drovePosition_ || glm::distance(at, written_) > kOutsideMove) {
      const bool had = motion_->hasPath();
      const Vec3 destination = motion_->destination();
      if (motion_->place(motion_->mesh(), at, areaMask) && had) motion_->plan(destination, areaMask);
    }
  }
  drovePosition_ = updatePosition;
}

void NavAgent::afterStep(float dt) {
  if (!motion_->placed()) return;
  writePose();
  turn(dt);
  leftVersion_ = transform().version();
}

void NavAgent::turn(float dt) {
  if (!updateRotation || isStopped) return;
  const Vec3 v(motion_->velocity().x, 0, motion_->velocity().z);
  if (glm::length(v) < kTurnSpeed) return;
  // Heading only: the turn is about the vertical, so any tilt of the object stays as it was.
  const Quat q = transform().rotation();
  const Vec3 f = q * Vec3(0, 0, 1);
  const float heading = std::atan2(f.x, f.z) * math::kRadToDeg;
  const float wanted = std::atan2(v.x, v.z) * math::kRadToDeg;
  const float most = std::max(0.0f, angularSpeed) * dt;
  const float turn = std::clamp(math::deltaAngle(heading, wanted), -most, most);
  if (turn != 0) transform().setRotation(math::angleAxis(turn, Vec3(0, 1, 0)) * q);
}

void NavAgent::stepAll(const std::vector<NavAgent*>& agents, float dt) {
  for (NavAgent* a : agents) a->beforeStep();
  if (dt > 0) {
    std::vector<navimpl::StepAgent> step;
    step.reserve(agents.size());
    for (NavAgent* a : agents)
      step.push_back({a->motion_.get(),
                      {a->speed, a->acceleration, a->stoppingDistance, a->isStopped, a->areaMask}});
    navimpl::stepAgents(step, dt);
  }
  for (NavAgent* a : agents) a->afterStep(dt);
}

}  // namespace engine
