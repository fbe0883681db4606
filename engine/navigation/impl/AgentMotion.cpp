#include "engine/navigation/impl/AgentMotion.h"

#include <DetourCommon.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::navimpl {

namespace {

constexpr int kMaxNeighbours = 6;
constexpr float kQueryRangeInRadii = 12.0f;  // how far an agent looks for others and for walls
constexpr float kArrived = 1e-3f;            // metres short of the stopping point that count as there
constexpr float kResolveFactor = 0.7f;       // share of an overlap undone per pass
constexpr int kResolvePasses = 4;
constexpr int kLookAheadCorners = 4;     // corners found each step for steering
constexpr float kBoundMargin = 0.05f;    // metres of slack before the whole way is measured

float* ptr(Vec3& v) { return &v.x; }
const float* ptr(const Vec3& v) { return &v.x; }

Vec3 flat(Vec3 v) {
  v.y = 0;
  return v;
}

std::vector<dtPolyRef>& scratchPolys() {
  static std::vector<dtPolyRef> polys;
  return polys;
}
std::vector<Vec3>& scratchCorners() {
  static std::vector<Vec3> corners;
  return corners;
}

dtObstacleAvoidanceParams avoidanceParams() {
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.4f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = 7;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 5;
  return p;
}

}  // namespace

AgentMotion::AgentMotion() { corridor_.init(TiledNavMesh::kMaxPathPolys); }

bool AgentMotion::place(TiledNavMesh* mesh, const Vec3& p, int areaMask) {
  if (!mesh || mesh->empty()) return false;
  dtPolyRef ref = 0;
  Vec3 at;
  if (!mesh->nearest(p, mesh->reach(), filterFor(areaMask), ref, at)) return false;
  hasPath_ = false;
  status_ = NavPathStatus::Invalid;
  cornersValid_ = false;
  velocity_ = Vec3(0);
  mesh_ = mesh;
  meshVersion_ = mesh->version();
  position_ = at;
  corridor_.reset(ref, ptr(position_));
  boundary_.reset();
  return true;
}

void AgentMotion::unplace() {
  clearPath();
  velocity_ = Vec3(0);
  mesh_ = nullptr;
}

void AgentMotion::clearPath() {
  hasPath_ = false;
  status_ = NavPathStatus::Invalid;
  cornersValid_ = false;
  if (mesh_) corridor_.reset(corridor_.getFirstPoly(), ptr(position_));
}

bool AgentMotion::plan(const Vec3& target, int areaMask) {
  if (!mesh_) return false;
  const dtQueryFilter filter = filterFor(areaMask);
  dtPolyRef startRef = corridor_.getFirstPoly();
  if (!mesh_->mesh()->isValidPolyRef(startRef)) {
    Vec3 at;
    if (!mesh_->nearest(position_, mesh_->reach(), filter, startRef, at)) return false;
    position_ = at;
  }
  dtPolyRef endRef = 0;
  Vec3 end;
  if (!mesh_->nearest(target, mesh_->reach(), filter, endRef, end)) return false;
  auto& polys = scratchPolys();
  auto& corners = scratchCorners();
  const NavPathStatus status = mesh_->findPath(startRef, position_, endRef, end, filter, polys, corners);
  destination_ = target;
  cornersValid_ = false;
  if (status == NavPathStatus::Invalid) {
    clearPath();
    corridor_.reset(startRef, ptr(position_));
    return false;
  }
  corridor_.reset(startRef, ptr(position_));
  corridor_.setCorridor(ptr(corners.back()), polys.data(), static_cast<int>(polys.size()));
  status_ = status;
  hasPath_ = true;
  return true;
}

void AgentMotion::followMeshChanges(int areaMask) {
  if (!mesh_ || meshVersion_ == mesh_->version()) return;
  meshVersion_ = mesh_->version();
  boundary_.reset();
  cornersValid_ = false;
  if (!mesh_->mesh()->isValidPolyRef(corridor_.getFirstPoly())) {
    dtPolyRef ref = 0;
    Vec3 at;
    if (!mesh_->nearest(position_, mesh_->reach(), filterFor(areaMask), ref, at)) {
      unplace();  // the ground went from under the agent and there is none within reach
      return;
    }
    position_ = at;
    corridor_.reset(ref, ptr(position_));
  }
  // The old corridor may cross polygons that are gone, and a way may have opened.
  if (hasPath_ && !plan(destination_, areaMask)) clearPath();
}

bool AgentMotion::pathTo(const Vec3& target, int areaMask, NavPath& path) const {
  path.clear();
  if (!mesh_) return false;
  const dtQueryFilter filter = filterFor(areaMask);
  dtPolyRef startRef = corridor_.getFirstPoly();
  Vec3 start = position_;
  if (!mesh_->mesh()->isValidPolyRef(startRef) && !mesh_->nearest(position_, mesh_->reach(), filter, startRef, start))
    return false;
  dtPolyRef endRef = 0;
  Vec3 end;
  if (!mesh_->nearest(target, mesh_->reach(), filter, endRef, end)) return false;
  std::vector<dtPolyRef> polys;
  std::vector<Vec3> corners;
  const NavPathStatus status = mesh_->findPath(startRef, start, endRef, end, filter, polys, corners);
  if (status == NavPathStatus::Invalid) return false;
  path.assign(status, std::move(corners));
  return true;
}

void AgentMotion::refreshCorners(int areaMask, bool exact) const {
  if (cornersValid_ && (remainingExact_ || !exact)) return;
  refreshCorners(filterFor(areaMask), exact);
}

void AgentMotion::refreshCorners(const dtQueryFilter& filter, bool exact) const {
  if (cornersValid_ && (remainingExact_ || !exact)) return;
  cornersValid_ = true;
  remainingExact_ = true;
  corners_.clear();
  remaining_ = std::numeric_limits<float>::infinity();
  if (!hasPath_ || !mesh_) return;
  // Steering needs the next corner only; the whole way is walked when the length must be exact.
  const int maxCorners = exact ? corridor_.getPathCount() + 2 : kLookAheadCorners;
  cornerScratch_.resize(static_cast<std::size_t>(maxCorners) * 3);
  flagScratch_.resize(static_cast<std::size_t>(maxCorners));
  refScratch_.resize(static_cast<std::size_t>(maxCorners));
  // findCorners is not const, though it changes nothing.
  auto& corridor = const_cast<dtPathCorridor&>(corridor_);
  const int n = corridor.findCorners(cornerScratch_.data(), flagScratch_.data(), refScratch_.data(), maxCorners,
                                     mesh_->query(), &filter);
  Vec3 from = position_;
  remaining_ = 0;
  for (int i = 0; i < n; ++i) {
    const float* v = &cornerScratch_[static_cast<std::size_t>(i) * 3];
    const Vec3 c(v[0], v[1], v[2]);
    remaining_ += glm::distance(from, c);
    corners_.push_back(c);
    from = c;
  }
  if (n == 0) remaining_ = glm::distance(position_, Vec3(corridor_.getTarget()[0], corridor_.getTarget()[1], corridor_.getTarget()[2]));
  // A way that ends among the corners found is whole.
  remainingExact_ = exact || n == 0 || (flagScratch_[static_cast<std::size_t>(n - 1)] & DT_STRAIGHTPATH_END) != 0;
}

float AgentMotion::remainingDistance(int areaMask) const {
  if (!hasPath_ || !mesh_) return std::numeric_limits<float>::infinity();
  refreshCorners(areaMask, true);
  return remaining_;
}

void stepAgents(std::vector<StepAgent>& agents, float dt) {
  std::erase_if(agents, [](const StepAgent& a) { return !a.motion->placed(); });
  if (agents.empty()) return;
  // Each agent's query filter, made once for the whole step.
  static std::vector<dtQueryFilter> filters;
  filters.clear();
  for (const auto& a : agents) filters.push_back(filterFor(a.settings.areaMask));

  // Where each agent wants to go: toward its next corner, slowing so as to come to rest at the
  // stopping distance from the end.
  for (auto& a : agents) {
    AgentMotion& m = *a.motion;
    const AgentSettings& s = a.settings;
    m.desiredVelocity_ = Vec3(0);
    m.toGo_ = 0;
    if (!m.hasPath_ || s.stopped) continue;
    const dtQueryFilter& filter = filters[static_cast<std::size_t>(&a - agents.data())];
    m.refreshCorners(filter, false);
    if (!m.remainingExact_) {
      // The length through the next corners is a lower bound of the way left. Braking and the last
      // step only look at it once it is shorter than the braking distance or a step: then it must
      // be the whole way.
      const float speed = std::max(std::max(0.0f, s.speed), glm::length(m.velocity_));
      float reach = speed * dt;
      if (s.acceleration > 0) reach = std::max(reach, speed * speed / (2.0f * s.acceleration));
      if (m.remaining_ - s.stoppingDistance <= reach + kArrived + kBoundMargin) m.refreshCorners(filter, true);
    }
    m.toGo_ = m.remaining_ - s.stoppingDistance;
    if (m.toGo_ <= kArrived || m.corners_.empty()) continue;
    Vec3 dir = flat(m.corners_.front() - m.position_);
    const float len = glm::length(dir);
    if (len < 1e-5f) continue;
    float speed = std::max(0.0f, s.speed);
    if (s.acceleration > 0) speed = std::min(speed, std::sqrt(2.0f * s.acceleration * m.toGo_));
    m.desiredVelocity_ = dir * (speed / len);
  }

  // Velocity obstacles against the nearest others and the walls around.
  struct FreeQuery {
    void operator()(dtObstacleAvoidanceQuery* q) const { dtFreeObstacleAvoidanceQuery(q); }
  };
  static const std::unique_ptr<dtObstacleAvoidanceQuery, FreeQuery> avoidance = [] {
    std::unique_ptr<dtObstacleAvoidanceQuery, FreeQuery> q(dtAllocObstacleAvoidanceQuery());
    q->init(kMaxNeighbours, 8);
    return q;
  }();
  const dtObstacleAvoidanceParams params = avoidanceParams();
  // What the all-pairs passes read, side by side rather than spread over the agents.
  struct Body {
    Vec3 at;
    float radius, height;
  };
  static std::vector<Body> bodies;
  bodies.clear();
  for (const auto& a : agents) bodies.push_back({a.motion->position_, a.motion->radius(), a.motion->height()});
  static std::vector<std::pair<float, std::size_t>> neighbours;
  for (std::size_t i = 0; i < agents.size(); ++i) {
    AgentMotion& m = *agents[i].motion;
    m.avoidVelocity_ = m.desiredVelocity_;
    if (agents[i].settings.stopped || glm::dot(m.desiredVelocity_, m.desiredVelocity_) < 1e-8f) continue;
    const Body& self = bodies[i];
    const float range = kQueryRangeInRadii * self.radius;
    neighbours.clear();
    for (std::size_t j = 0; j < agents.size(); ++j) {
      if (j == i) continue;
      // On the same storey, within reach.
      const Vec3 d = bodies[j].at - self.at;
      if (std::abs(d.y) > 0.5f * (self.height + bodies[j].height) || d.x * d.x + d.z * d.z >= range * range) continue;
      neighbours.emplace_back(glm::distance(flat(self.at), flat(bodies[j].at)), j);
    }
    if (neighbours.empty()) continue;
    // The nearest few; equal distances keep registration order.
    const std::size_t kept = std::min<std::size_t>(neighbours.size(), kMaxNeighbours);
    std::partial_sort(neighbours.begin(), neighbours.begin() + static_cast<std::ptrdiff_t>(kept), neighbours.end());
    neighbours.resize(kept);

    const dtQueryFilter& filter = filters[i];
    if (glm::distance(m.position_, Vec3(m.boundary_.getCenter()[0], m.boundary_.getCenter()[1], m.boundary_.getCenter()[2])) >
            0.25f * range ||
        !m.boundary_.isValid(m.mesh_->query(), &filter))
      m.boundary_.update(m.corridor_.getFirstPoly(), ptr(m.position_), range, m.mesh_->query(), &filter);

    avoidance->reset();
    for (const auto& n : neighbours) {
      const AgentMotion& other = *agents[n.second].motion;
      avoidance->addCircle(ptr(other.position_), other.radius(), ptr(other.velocity_), ptr(other.desiredVelocity_));
    }
    for (int k = 0; k < m.boundary_.getSegmentCount(); ++k) {
      const float* seg = m.boundary_.getSegment(k);
      if (dtTriArea2D(ptr(m.position_), seg, seg + 3) < 0.0f) continue;  // faces away
      avoidance->addSegment(seg, seg + 3);
    }
    Vec3 chosen;
    avoidance->sampleVelocityAdaptive(ptr(m.position_), m.radius(), std::max(0.0f, agents[i].settings.speed),
                                      ptr(m.velocity_), ptr(m.desiredVelocity_), ptr(chosen), &params, nullptr);
    m.avoidVelocity_ = chosen;
  }

  // Accelerate toward the chosen velocity; never beyond the stopping point.
  for (auto& a : agents) {
    AgentMotion& m = *a.motion;
    const AgentSettings& s = a.settings;
    if (s.stopped || (m.hasPath_ && m.toGo_ <= kArrived)) {
      m.velocity_ = Vec3(0);
    } else if (s.acceleration > 0) {
      m.velocity_ = math::moveTowards(m.velocity_, m.avoidVelocity_, s.acceleration * dt);
    } else {
      m.velocity_ = m.avoidVelocity_;
    }
    m.velocity_.y = 0;
    Vec3 step = m.velocity_ * dt;
    const float stepLength = glm::length(step);
    if (m.hasPath_ && stepLength > m.toGo_ && stepLength > 0) step *= std::max(0.0f, m.toGo_) / stepLength;
    m.next_ = m.position_ + step;
  }

  // Overlapping agents push each other apart.
  for (std::size_t i = 0; i < agents.size(); ++i) bodies[i].at = agents[i].motion->next_;
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    for (std::size_t i = 0; i < agents.size(); ++i) {
      AgentMotion& m = *agents[i].motion;
      const Body& self = bodies[i];
      m.push_ = Vec3(0);
      int count = 0;
      for (std::size_t j = 0; j < agents.size(); ++j) {
        if (j == i) continue;
        const Body& o = bodies[j];
        const float reach = self.radius + o.radius;
        if (std::abs(o.at.y - self.at.y) > 0.5f * (self.height + o.height)) continue;
        Vec3 diff = flat(self.at - o.at);
        const float dist2 = glm::dot(diff, diff);
        if (dist2 > reach * reach) continue;
        const float dist = std::sqrt(dist2);
        float share;
        if (dist < 1e-4f) {
          // Standing on one spot: part along the agent's heading's side, or along x.
          const Vec3 side = glm::dot(m.desiredVelocity_, m.desiredVelocity_) > 1e-8f
                                ? Vec3(m.desiredVelocity_.z, 0, -m.desiredVelocity_.x)
                                : Vec3(1, 0, 0);
          diff = i > j ? -side : side;
          share = 0.01f / std::max(glm::length(diff), 1e-6f);
        } else {
          share = (reach - dist) * 0.5f * kResolveFactor / dist;
        }
        m.push_ += diff * share;
        ++count;
      }
      if (count) m.push_ /= static_cast<float>(count);
    }
    for (std::size_t i = 0; i < agents.size(); ++i) {
      AgentMotion& m = *agents[i].motion;
      m.next_ += m.push_;
      bodies[i].at = m.next_;
    }
  }

  // Move over the surface: the corridor slides along walls and keeps the agent on the mesh.
  for (auto& a : agents) {
    AgentMotion& m = *a.motion;
    if (glm::distance(m.next_, m.position_) < 1e-6f) continue;
    const dtQueryFilter& filter = filters[static_cast<std::size_t>(&a - agents.data())];
    m.corridor_.movePosition(ptr(m.next_), m.mesh_->query(), &filter);
    const float* p = m.corridor_.getPos();
    m.position_ = Vec3(p[0], p[1], p[2]);
    m.cornersValid_ = false;
  }
}

}  // namespace engine::navimpl
